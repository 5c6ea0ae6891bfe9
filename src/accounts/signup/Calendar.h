#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

/// The birth-date picker: a page of ten years, then the months, then the days. Its look is `DatePicker.qml`.
class Calendar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The named children of each page are its cells, in order. The days start on a Monday.
    Q_PROPERTY(SceneObject* yearsPanel MEMBER YearsPanel REQUIRED)
    Q_PROPERTY(SceneObject* monthsPanel MEMBER MonthsPanel REQUIRED)
    Q_PROPERTY(SceneObject* daysPanel MEMBER DaysPanel REQUIRED)
    Q_PROPERTY(Label* yearTextTopBar MEMBER YearTextTopBar REQUIRED)
    Q_PROPERTY(Label* monthTextTopBar MEMBER MonthTextTopBar REQUIRED)
    /// Receives the date as "YYYY-MM-DD".
    Q_PROPERTY(InputField* textAreaCalendar MEMBER TextAreaCalendar REQUIRED)
    /// What the arrows turn to, for screen readers: "Mois précédent", "Décennie suivante" …
    Q_PROPERTY(QString backward READ Backward NOTIFY pageChanged)
    Q_PROPERTY(QString forward READ Forward NOTIFY pageChanged)

public:
    /// Opens on the decade of the last use.
    void ShowPanel();
    Q_INVOKABLE void HidePanel() { SetActive(false); }
    /// Pages forward or back, by a decade, a year or a month.
    Q_INVOKABLE void Next() { Turn(1); }
    Q_INVOKABLE void Prev() { Turn(-1); }

    QString Backward() const;
    QString Forward() const;

signals:
    void pageChanged();

private:
    void Turn(int direction);
    void ShowOnly(const SceneObject* page);
    void ShowYearPanel();
    void SelectYear(int year);
    void ShowMonthPanel(int year);
    void SelectMonth(int month);
    void ShowDayPanel(QDate firstDay);
    /// `firstDay` is the weekday of the month's first day, from 1 for Monday.
    void InitializeDay(int firstDay, int daysInMonth);
    void SelectDay(int day) { SetCalendarDate({Year, Month, day}); }
    void SetCalendarDate(QDate date);

    int Year = 0, Month = 0;
    /// The first year of the year page.
    int CurrentYear = 2010;
    SceneObject *YearsPanel = nullptr, *MonthsPanel = nullptr, *DaysPanel = nullptr;
    Label *YearTextTopBar = nullptr, *MonthTextTopBar = nullptr;
    InputField* TextAreaCalendar = nullptr;
    const SceneObject* shown = nullptr;
};
