#pragma once

// The numbers by which the dispatch and the tests know the main window's
// controls and the menu items. Control ids are unique across the program (the
// entry dialogs use 30 to 98); menu item ids are a separate numbering.
namespace cashvane::control {

inline constexpr int kAccountBox = 0;
inline constexpr int kFinanceBox = 1;
inline constexpr int kAccountPanel = 2;
inline constexpr int kFinancePanel = 3;
inline constexpr int kProjectionList = 4;
inline constexpr int kBanner = 5;
inline constexpr int kBankingList = 6;
inline constexpr int kExpenseList = 7;
inline constexpr int kIncomeList = 8;
inline constexpr int kChartView = 9;
inline constexpr int kTotalExpensesBox = 10;
inline constexpr int kExpenseTotalsList = 11;
inline constexpr int kOutlookBox = 12;
inline constexpr int kOutlookList = 13;
inline constexpr int kAddIncome = 14;
inline constexpr int kEditIncome = 15;
inline constexpr int kRemoveIncome = 16;
inline constexpr int kRemoveExpense = 17;
inline constexpr int kEditExpense = 18;
inline constexpr int kAddExpense = 19;
inline constexpr int kRemoveAccount = 20;
inline constexpr int kEditAccount = 21;
inline constexpr int kAddAccount = 22;
inline constexpr int kProfileNameLabel = 23;
inline constexpr int kDateLabel = 24;
inline constexpr int kSummaryTree = 25;
inline constexpr int kDeposit = 26;
inline constexpr int kWithdraw = 27;
inline constexpr int kHistoryList = 28;
inline constexpr int kClearHistory = 29;
inline constexpr int kReportView = 99;
inline constexpr int kRefreshReport = 100;
inline constexpr int kExportReport = 101;
// The Forecast page, added after the Quick Report.
inline constexpr int kForecastChart = 102;
inline constexpr int kForecastTable = 103;
inline constexpr int kForecastTableLabel = 104;

} // namespace cashvane::control

// The What If window's controls, after every id of the main window and the
// entry windows.
namespace cashvane::control::whatif {

inline constexpr int kTable = 110;
inline constexpr int kAdd = 111;
inline constexpr int kOpenScenario = 112;
inline constexpr int kSaveScenario = 113;
inline constexpr int kNotice = 114;
inline constexpr int kStartAgain = 115;
inline constexpr int kChart = 116;
inline constexpr int kLowestToday = 117;
inline constexpr int kLowestWithChanges = 118;
inline constexpr int kAccounts = 119;
inline constexpr int kApply = 120;
inline constexpr int kClose = 121;
// The table's caption, which gives it an access key.
inline constexpr int kTableLabel = 122;

} // namespace cashvane::control::whatif

// The Reminders window's controls, after the What If window's.
namespace cashvane::control::reminders {

inline constexpr int kBillDaysLabel = 123;
inline constexpr int kBillDays = 124;
inline constexpr int kOverLimit = 125;
inline constexpr int kOk = 126;
inline constexpr int kCancel = 127;

} // namespace cashvane::control::reminders

// The Import Statement window.
namespace cashvane::control::importing {

inline constexpr int kSummary = 140;
inline constexpr int kFoundLabel = 141;
inline constexpr int kFound = 142;
inline constexpr int kCheckBox = 143;
inline constexpr int kAccountLabel = 144;
inline constexpr int kAccount = 145;
inline constexpr int kBalance = 146;
inline constexpr int kMissingLabel = 147;
inline constexpr int kMissing = 148;
inline constexpr int kNoneMissing = 149;
inline constexpr int kTakeBalance = 150;
inline constexpr int kChart = 151;
inline constexpr int kLowestToday = 152;
inline constexpr int kLowestWithChanges = 153;
inline constexpr int kAccounts = 154;
inline constexpr int kApply = 155;
inline constexpr int kTryInWhatIf = 156;
inline constexpr int kCancel = 157;

} // namespace cashvane::control::importing

// The Forecast page's choice of how far it looks ahead, with its caption, and
// its note of the entries it cannot count, after every id above.
namespace cashvane::control {

inline constexpr int kForecastHorizonLabel = 158;
inline constexpr int kForecastHorizon = 159;
inline constexpr int kForecastNotice = 160;

} // namespace cashvane::control

// The income window (1) and the expense window (2) share one layout: each
// control's id is the window's first id plus its place in this list, which
// is also the order the controls are made in.
namespace cashvane::control::entry {

inline constexpr int kIncomeFirst = 30;
inline constexpr int kExpenseFirst = 54;

enum Place : int {
    kDescriptionBox,
    kCategory,
    kUseCustom,
    kCustomTitle,
    kRecurrenceBox,
    kFrequencyLabel,
    kStartLabel,
    kEndLabel,
    kFrequency,
    kStartDay,
    kStartMonth,
    kStartYear,
    kEndDay,
    kEndMonth,
    kEndYear,
    kNoEndDate,
    kPaymentBox,
    kAccountLabel,
    kAccount,
    kPaidInCash,
    kAmountBox,
    kAmount,
    kSubmit,
    kCancel,
};

static_assert(kIncomeFirst + kCancel + 1 == kExpenseFirst);

} // namespace cashvane::control::entry

// The bank account window (3).
namespace cashvane::control::account {

inline constexpr int kDescriptionBox = 78;
inline constexpr int kNameLabel = 79;
inline constexpr int kName = 80;
inline constexpr int kTypeLabel = 81;
inline constexpr int kType = 82;
inline constexpr int kBankLabel = 83;
inline constexpr int kBank = 84;
inline constexpr int kDetailBox = 85;
inline constexpr int kBalanceLabel = 86;
inline constexpr int kBalance = 87;
inline constexpr int kOverdraftLabel = 88;
inline constexpr int kOverdraft = 89;
inline constexpr int kSubmit = 90;
inline constexpr int kCancel = 91;

static_assert(kDescriptionBox == entry::kExpenseFirst + entry::kCancel + 1);

} // namespace cashvane::control::account

// The deposit and withdrawal window (4).
namespace cashvane::control::transaction {

inline constexpr int kBox = 92;
inline constexpr int kAccountLabel = 93;
inline constexpr int kAccount = 94;
inline constexpr int kAmountLabel = 95;
inline constexpr int kAmount = 96;
inline constexpr int kSubmit = 97;
inline constexpr int kCancel = 98;

} // namespace cashvane::control::transaction

namespace cashvane::menu {

inline constexpr int kNewProfile = 0;
inline constexpr int kOpenSession = 1;
inline constexpr int kSaveSession = 2;
inline constexpr int kSaveSessionAs = 3;
inline constexpr int kExit = 4;
inline constexpr int kGettingStarted = 6;
inline constexpr int kUserManual = 7;
inline constexpr int kAbout = 8;
inline constexpr int kProfileSummary = 9;
inline constexpr int kShowHistory = 10;
inline constexpr int kRecalculate = 11;
inline constexpr int kAddIncome = 12;
inline constexpr int kEditIncome = 13;
inline constexpr int kRemoveIncome = 14;
inline constexpr int kAddExpense = 15;
inline constexpr int kEditExpense = 16;
inline constexpr int kRemoveExpense = 17;
inline constexpr int kAddAccount = 18;
inline constexpr int kEditAccount = 19;
inline constexpr int kRemoveAccount = 20;
inline constexpr int kDeposit = 21;
inline constexpr int kWithdrawal = 22;
inline constexpr int kAtAGlance = 23;
inline constexpr int kIncomePage = 24;
inline constexpr int kExpensesPage = 25;
inline constexpr int kBankingPage = 26;
inline constexpr int kCashflowPage = 27;
inline constexpr int kWebsite = 28;
inline constexpr int kExportReport = 29;
// Added at the end of the Tools menu.
inline constexpr int kUndo = 30;
inline constexpr int kRedo = 31;
// Added at the end of the Reports menu.
inline constexpr int kForecastPage = 32;
// Added at the end of the Tools menu, after Undo and Redo.
inline constexpr int kWhatIf = 33;
// Added at the end of the Tools menu, after What If.
inline constexpr int kReminders = 34;
// Added at the end of the Reports menu, after Forecast.
inline constexpr int kExportCalendar = 35;
// Added at the end of the Tools menu, after Reminders.
inline constexpr int kImportStatement = 36;

} // namespace cashvane::menu

namespace cashvane::page {

// Pages of the finance panel.
inline constexpr int kAtAGlance = 0;
inline constexpr int kIncome = 1;
inline constexpr int kExpenses = 2;
inline constexpr int kBanking = 3;
inline constexpr int kCashflow = 4;
inline constexpr int kQuickReport = 5;
inline constexpr int kForecast = 6; // added after the Quick Report

// Pages of the account panel.
inline constexpr int kOverview = 0;
inline constexpr int kHistory = 1;

} // namespace cashvane::page
