/*
 * Drives a date picker of three pages, one visible at a time. ShowOnly switches the page, and
 * FillCells labels its cells and binds each tap to the next step, until SelectDay writes the date
 * to the text field and hides the picker. Year, Month and CurrentYear carry the choice from page
 * to page, and Turn checks which page is active to know what the arrows move.
 */
#include "accounts/signup/Calendar.h"

#include "platform/services/Toast.h"

namespace {

constexpr int Decade = 10;
const QStringList Months{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                         "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

QDate Today() {
    return Loop::Get().Now().date();
}

/// Gives each cell its text, by position, and what a screen reader says of it when that is more. A cell
/// without text takes no tap.
void FillCells(const SceneObject* page, const std::function<QString(int)>& textAt,
               const std::function<void(int)>& choose, const std::function<QString(int)>& heardAt = {}) {
    int position = 0;
    // Every child of a page has to be a Button, as the cast is used as it stands.
    for (SceneObject* child : page->Children()) {
        auto* cell = qobject_cast<Button*>(child);
        cell->SetText(textAt(position));
        cell->TellAs(heardAt && !cell->Text().isEmpty() ? heardAt(position) : QString());
        cell->SetInteractable(!cell->Text().isEmpty());
        // The position is captured by value, so each cell keeps its own number while the counter
        // moves on.
        cell->OnClick([choose, position] { choose(position); });
        ++position;
    }
}

}  // namespace

void Calendar::ShowPanel() {
    Year = Month = 0;
    SetActive(true);
    ShowYearPanel();
}

void Calendar::Turn(int direction) {
    if (YearsPanel->IsActive()) {
        // Forward stops where the next decade would begin after this year: in 2024 the page moves
        // from 2010 to 2020, but not on to 2030.
        if (CurrentYear + direction * Decade <= Today().year()) CurrentYear += direction * Decade;
        ShowYearPanel();
    } else if (MonthsPanel->IsActive()) {
        // Going back is not limited here; going forward needs a year before the current one.
        if (direction < 0 || Year < Today().year()) SelectYear(Year + direction);
    } else {
        // addMonths carries over the year's end: December 2011 turns to January 2012, and
        // ShowDayPanel takes both Year and Month from the result.
        ShowDayPanel(QDate(Year, Month, 1).addMonths(direction));
    }
}

void Calendar::ShowOnly(const SceneObject* page) {
    for (SceneObject* each : {YearsPanel, MonthsPanel, DaysPanel}) each->SetActive(each == page);
    MonthTextTopBar->SetActive(page == DaysPanel);
    // Set before the signal, because Backward and Forward choose their words by it when QML reads
    // them again.
    shown = page;
    emit pageChanged();
}

QString Calendar::Backward() const {
    return shown == YearsPanel    ? "Décennie précédente"
           : shown == MonthsPanel ? "Année précédente"
                                  : "Mois précédent";
}

QString Calendar::Forward() const {
    return shown == YearsPanel    ? "Décennie suivante"
           : shown == MonthsPanel ? "Année suivante"
                                  : "Mois suivant";
}

void Calendar::ShowYearPanel() {
    ShowOnly(YearsPanel);
    YearTextTopBar->SetText(QStringLiteral("%1 - %2").arg(CurrentYear).arg(CurrentYear + Decade - 1));
    FillCells(
        YearsPanel, [this](int cell) { return QString::number(CurrentYear + cell); },
        [this](int cell) { SelectYear(CurrentYear + cell); });
}

void Calendar::SelectYear(int year) {
    Year = year;
    ShowMonthPanel(year);
}

void Calendar::ShowMonthPanel(int year) {
    ShowOnly(MonthsPanel);
    YearTextTopBar->SetNumber(year);
    FillCells(
        MonthsPanel, [](int cell) { return Months.value(cell); }, [this](int cell) { SelectMonth(cell); });
}

void Calendar::SelectMonth(int month) {
    // Cells count from 0 and QDate's months from 1, so cell 0 is January.
    const QDate firstDay(Year, month + 1, 1);
    // Compares the first day of the month, so the current month can still be opened.
    if (firstDay > Today()) return Toast::Show("Vous ne pouvez pas être né dans le future !");
    ShowDayPanel(firstDay);
}

void Calendar::ShowDayPanel(QDate firstDay) {
    Year = firstDay.year();
    Month = firstDay.month();
    ShowOnly(DaysPanel);
    YearTextTopBar->SetNumber(Year);
    MonthTextTopBar->SetText(Months.value(Month - 1));
    InitializeDay(firstDay.dayOfWeek(), firstDay.daysInMonth());
}

void Calendar::InitializeDay(int firstDay, int daysInMonth) {
    // A month that starts on a Wednesday (3) has 2 blanks: cells 0 and 1 give -1 and 0, which get
    // no text, and cell 2 gives day 1.
    const auto dayAt = [blanks = firstDay - Qt::Monday](int cell) { return cell - blanks + 1; };
    const auto textAt = [=](int cell) {
        return dayAt(cell) >= 1 && dayAt(cell) <= daysInMonth ? QString::number(dayAt(cell)) : QString();
    };
    const auto dateAt = [this, dayAt](int cell) {
        return QStringLiteral("%1 %2 %3").arg(dayAt(cell)).arg(Months.value(Month - 1).toLower()).arg(Year);
    };
    FillCells(
        DaysPanel, textAt, [this, dayAt](int cell) { SelectDay(dayAt(cell)); }, dateAt);
}

void Calendar::SetCalendarDate(QDate date) {
    TextAreaCalendar->SetText(date.toString(Qt::ISODate));
    HidePanel();
}
