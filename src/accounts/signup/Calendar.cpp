#include "accounts/signup/Calendar.h"

#include "platform/services/Toast.h"

namespace {

constexpr int Decade = 10;
const QStringList Months{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                         "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

QDate Today() {
    return Loop::Get().Now().date();
}

/// Gives each cell its text, by position. A cell without text takes no tap.
void FillCells(const SceneObject* page, const std::function<QString(int)>& textAt,
               const std::function<void(int)>& choose) {
    int position = 0;
    for (SceneObject* child : page->Children()) {
        auto* cell = qobject_cast<Button*>(child);
        cell->SetText(textAt(position));
        cell->SetInteractable(!cell->Text().isEmpty());
        cell->OnClick([choose, position] { choose(position); });
        ++position;
    }
}

}  // namespace

void Calendar::ShowPanel() {
    Year = Month = 0;
    SetActive(true);
    forceActiveFocus();
    ShowYearPanel();
}

void Calendar::Turn(int direction) {
    if (YearsPanel->IsActive()) {
        if (CurrentYear + direction * Decade <= Today().year()) CurrentYear += direction * Decade;
        ShowYearPanel();
    } else if (MonthsPanel->IsActive()) {
        if (direction < 0 || Year < Today().year()) ShowMonthPanel(Year + direction);
    } else {
        ShowDayPanel(QDate(Year, Month, 1).addMonths(direction));
    }
}

void Calendar::ShowOnly(const SceneObject* page) {
    for (SceneObject* each : {YearsPanel, MonthsPanel, DaysPanel}) each->SetActive(each == page);
    MonthTextTopBar->SetActive(page == DaysPanel);
}

void Calendar::ShowYearPanel() {
    ShowOnly(YearsPanel);
    YearTextTopBar->SetText(QStringLiteral("%1 - %2").arg(CurrentYear).arg(CurrentYear + Decade - 1));
    FillCells(
        YearsPanel, [this](int cell) { return QString::number(CurrentYear + cell); },
        [this](int cell) { ShowMonthPanel(CurrentYear + cell); });
}

void Calendar::ShowMonthPanel(int year) {
    Year = year;
    ShowOnly(MonthsPanel);
    YearTextTopBar->SetNumber(Year);
    FillCells(
        MonthsPanel, [](int cell) { return Months.value(cell); }, [this](int cell) { SelectMonth(cell); });
}

void Calendar::SelectMonth(int month) {
    const QDate firstDay(Year, month + 1, 1);
    if (firstDay > Today()) return Toast::Show("Vous ne pouvez pas être né dans le future !");
    ShowDayPanel(firstDay);
}

void Calendar::ShowDayPanel(QDate firstDay) {
    Year = firstDay.year();
    Month = firstDay.month();
    ShowOnly(DaysPanel);
    YearTextTopBar->SetNumber(Year);
    MonthTextTopBar->SetText(Months.value(Month - 1));

    const QDate monday = firstDay.addDays(Qt::Monday - firstDay.dayOfWeek());
    FillCells(
        DaysPanel,
        [this, monday](int cell) {
            const QDate date = monday.addDays(cell);
            return date.month() == Month ? QString::number(date.day()) : QString();
        },
        [this, monday](int cell) { SetCalendarDate(monday.addDays(cell)); });
}

void Calendar::SetCalendarDate(QDate date) {
    TextAreaCalendar->SetText(date.toString(Qt::ISODate));
    HidePanel();
}
