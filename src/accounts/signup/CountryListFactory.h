#pragma once

#include <QStringList>

/// Lists of country names.
namespace CountryListFactory {

/// Accounts hold these texts as they stand: respelling one would part it from the users who chose it.
QStringList GetCountryList_FR();
QStringList GetCountryList_EN();

}  // namespace CountryListFactory
