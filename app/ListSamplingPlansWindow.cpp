/*
 * Holds the session's sampling plans and shows them as a table: a check box column, seven text
 * columns, and two rows of command buttons below. Table row r always shows session plan r+1.
 * vdRefreshList rebuilds every row from the session after each change, and bRefreshing keeps those
 * rebuilds from being read back as user edits. Moving or editing a plan also asks the main window
 * to update its evaluation windows. Closing the subwindow only minimises it. The window layout and
 * the plans are written to the stream by separate calls.
 */
#include "app/ListSamplingPlansWindow.h"

#include "app/CommandPanel.h"
#include "app/MainMDIWindow.h"
#include "app/PlanEntryRoute.h"
#include "app/PlanListView.h"
#include "app/SubWindowPlace.h"
#include "app/ToolBarGlyphs.h"
#include "app/dialogs/AddPlanDialogBox.h"
#include "app/dialogs/SelectPlanDialogBox.h"
#include "plans/SamplingPlan.h"
#include "plans/SamplingPlanSession.h"
#include "plans/SessionBounds.h"
#include "platform/AnsiQString.h"
#include "platform/UserInteraction.h"
#include "platform/WaitCursor.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>
#include <ostream>

namespace Brosquin
{

namespace
{

// Normal, top 20, left 20, height 348, width 922.
constexpr WindowPlace kDesignPlace{0, 20, 20, 348, 922};
// Starting widths of the eight columns in column order; the check box column is the narrowest at
// 20.
constexpr std::array<int, TListSamplingPlansWindow::ColumnCount> kColumnWidths = {20, 120, 372, 75,
                                                                                  75, 60,  120, 70};
// Fits two rows of buttons at tops 10 and 49, each 31 high.
constexpr int kPanelHeight = 90;

} // namespace

// The session starts empty. The subwindow must exist before vdSetDesignGeometry places it, and the
// header items made by setHorizontalHeaderLabels must exist before vdRebuildDefinitionCaptions
// renames two of them. The window registers with the main window last, once it is fully built.
TListSamplingPlansWindow::TListSamplingPlansWindow(TMainMDIWindow& owner)
    : mainWindow(owner), pSession(std::make_unique<SamplingPlanSession>()),
      pListSamplingPlans(new PlanListView(*this, this)),
      pAddPlanDialogBox(new TAddPlanDialogBox(this)),
      pSelectPlanDialogBox(new TSelectPlanDialogBox(*this, owner))
{
    setObjectName(QStringLiteral("ListSamplingPlansWindow"));
    setWindowTitle(tr("List Sampling Plans"));

    pListSamplingPlans->setObjectName(QStringLiteral("ListSamplingPlans"));
    pListSamplingPlans->setColumnCount(ColumnCount);
    pListSamplingPlans->setHorizontalHeaderLabels({QString(), tr("Characteristic"),
                                                   tr("Sampling Plans"), tr("AQL"), tr("LTPD"),
                                                   tr("AOQL"), tr("Units"), tr("Protection")});
    pListSamplingPlans->verticalHeader()->hide();
    pListSamplingPlans->setFrameShape(QFrame::NoFrame);
    pListSamplingPlans->setShowGrid(true);
    pListSamplingPlans->setSelectionBehavior(QAbstractItemView::SelectRows);
    pListSamplingPlans->setSelectionMode(QAbstractItemView::SingleSelection);
    pListSamplingPlans->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pListSamplingPlans->horizontalHeader()->setSectionsClickable(false);
    pListSamplingPlans->horizontalHeader()->setHighlightSections(false);
    // The check box column is narrower than the style's least column.
    pListSamplingPlans->horizontalHeader()->setMinimumSectionSize(kColumnWidths[CheckColumn]);
    pListSamplingPlans->setWordWrap(false);
    // Row height is the font's line height plus 6 pixels.
    pListSamplingPlans->verticalHeader()->setDefaultSectionSize(
        pListSamplingPlans->fontMetrics().height() + 6);
    // itemChanged also fires while vdRefreshList fills the rows; the handler ignores it then.
    connect(pListSamplingPlans, &QTableWidget::itemChanged, this,
            &TListSamplingPlansWindow::ListSamplingPlansChange);
    connect(pListSamplingPlans, &QTableWidget::itemDoubleClicked, this,
            &TListSamplingPlansWindow::ListSamplingPlansDblClick);

    QWidget* panel1 = AddCommandPanel(*this, pListSamplingPlans, kPanelHeight);

    // A button with no caption shows only its glyph and is 30 wide instead of 149.
    struct Button
    {
        const char* name;
        const char* caption;
        int left;
        int top;
        ToolBarGlyph glyph;
        const char* hint;
        void (TListSamplingPlansWindow::*handler)();
    };
    // In tab order.
    const std::array<Button, 12> buttons = {{
        {"EnterNewPlanBitBtn", "Enter &New Plan", 10, 10, ToolBarGlyph::EnterPlan,
         "Enter new sampling plan by entering type and parameters",
         &TListSamplingPlansWindow::EnterNewPlanButtonClick},
        {"SelectPlanBitBtn", "&Select New Plan", 167, 10, ToolBarGlyph::SelectPlans,
         "Select new sampling plan by specifying type, AQL and LTPD",
         &TListSamplingPlansWindow::SelectPlanButtonClick},
        {"EvaluateBitBtn", "E&valute (OC, ASN)", 325, 10, ToolBarGlyph::Evaluate,
         "Evaluate protection provided by checked sampling plans",
         &TListSamplingPlansWindow::EvaluateButtonClick},
        {"MatchProtectionBitBtn", "&Match Protection", 482, 10, ToolBarGlyph::MatchProtection,
         "Find sampling plan(s) that match protection of selected sampling plan",
         &TListSamplingPlansWindow::MatchProtectionButtonClick},
        {"EditPlanBitBtn", "&Edit Plan", 640, 10, ToolBarGlyph::Edit,
         "Edit the parameters of the selected sampling plan",
         &TListSamplingPlansWindow::EditPlanButtonClick},
        {"CheckAllBitBtn", nullptr, 798, 10, ToolBarGlyph::CheckAll,
         "Check boxes of all sampling plans so that they are included in plots.",
         &TListSamplingPlansWindow::CheckAllButtonClick},
        {"DuplicateBitBtn", "D&uplicate Plan", 10, 49, ToolBarGlyph::Duplicate,
         "Duplicate selected sampling plan", &TListSamplingPlansWindow::DuplicateButtonClick},
        {"DeletePlanBitBtn", "&Delete Plan", 167, 49, ToolBarGlyph::Delete,
         "Delete selected sampling plan", &TListSamplingPlansWindow::DeletePlanButtonClick},
        {"PrintBitBtn", "&Print", 325, 49, ToolBarGlyph::Print,
         "Print table of sampling plans shown above", &TListSamplingPlansWindow::PrintButtonClick},
        {"CopyBitBtn", "&Copy", 482, 49, ToolBarGlyph::Copy,
         "Copy table of sampling plans shown above to clipboard",
         &TListSamplingPlansWindow::CopyButtonClick},
        {"HelpBitBtn", "Help", 640, 49, ToolBarGlyph::HelpContents,
         "Display help on using List of Sampling Plans Window", nullptr},
        {"UncheckAllBitBtn", nullptr, 798, 49, ToolBarGlyph::UncheckAll,
         "Uncheck boxes of all sampling plans so that they are not included in plots.",
         &TListSamplingPlansWindow::UncheckAllButtonClick},
    }};
    for (const Button& spec : buttons)
        AddCommandButton(
            panel1, spec.name, ToolBarIcon(spec.glyph), spec.caption ? tr(spec.caption) : QString(),
            QRect(spec.left, spec.top, spec.caption ? 149 : 30, 31), tr(spec.hint),
            spec.handler
                ? std::function<void()>([this, handler = spec.handler] { (this->*handler)(); })
                : nullptr,
            kHelpContext);

    pSubWindow = owner.MdiArea()->addSubWindow(this);
    pSubWindow->setObjectName(QStringLiteral("ListSamplingPlansSubWindow"));
    // The window lives for the whole run: closing it only minimises it.
    pSubWindow->installEventFilter(this);
    vdSetDesignGeometry();
    vdRebuildDefinitionCaptions();
    owner.vdSetPlanList(this);
}

TListSamplingPlansWindow::~TListSamplingPlansWindow()
{
    // The rows destroyed with the list report nothing to the plans.
    disconnect(pListSamplingPlans, nullptr, this, nullptr);
}

// A close sent to the subwindow is ignored and turned into a minimise; returning true stops the
// close. Every other event goes on to the base filter.
bool TListSamplingPlansWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pSubWindow && event->type() == QEvent::Close)
    {
        event->ignore();
        pSubWindow->showMinimized();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TListSamplingPlansWindow::vdSetDesignGeometry()
{
    vdApplyPlace(*pSubWindow, kDesignPlace, kDesignPlace);
    for (int column = 0; column < ColumnCount; ++column)
        pListSamplingPlans->setColumnWidth(column, kColumnWidths[column]);
}

// Writes only the window's place and column widths; the plans themselves go through
// vdWritePlansToStream.
void TListSamplingPlansWindow::vdWriteToStream(std::ostream& out) const
{
    PlanListRecord record{PlaceOf(*pSubWindow), {}};
    for (int column = 0; column < ColumnCount; ++column)
        record.columnWidths[static_cast<std::size_t>(column)] =
            pListSamplingPlans->columnWidth(column);
    vdWritePlanListRecord(out, record);
}

void TListSamplingPlansWindow::vdWritePlansToStream(std::ostream& out) const
{
    pSession->vdWriteToStream(out);
}

void TListSamplingPlansWindow::vdApplyRecord(const PlanListRecord& record)
{
    vdApplyPlace(*pSubWindow, record.place, kDesignPlace);
    for (int column = 0; column < ColumnCount; ++column)
        pListSamplingPlans->setColumnWidth(column,
                                           record.columnWidths[static_cast<std::size_t>(column)]);
}

// Selects the first plan; for an empty session, index 1 exceeds the count of 0, so nothing is
// selected.
void TListSamplingPlansWindow::vdSetSession(std::unique_ptr<SamplingPlanSession> session)
{
    pSession = std::move(session);
    vdRefreshList(1);
}

void TListSamplingPlansWindow::vdAppendPlans(const SamplingPlanSession& merged)
{
    // Written as a subtraction so that adding the two counts cannot overflow; with room for 5 more
    // plans, merging 6 is refused.
    if (merged.Count() > LargestSessionPlans - pSession->Count())
    {
        UserInteraction::Current().MessageBox(
            tr("Merging would give more sampling plans than Veltrame can show."));
        return;
    }
    // The bytes of all merged plans are summed and checked at once, so either every plan is
    // appended or none is.
    std::uint64_t bytes = 0;
    for (std::uint32_t position = 1; position <= merged.Count(); ++position)
        bytes += merged.PlanBytes(position);
    if (!FileHasRoomFor(bytes))
        return;
    const WaitCursor hourglass;
    for (std::uint32_t position = 1; position <= merged.Count(); ++position)
        vdAppendCopy(*merged.Plan(position));
    // An empty merge changes nothing, so the list is not rebuilt.
    if (merged.Count() > 0)
        vdRefreshList(1);
}

// Renames the AQL and LTPD headers to match the current definitions; the LTPD header starts with
// the current symbol name rather than a fixed label.
void TListSamplingPlansWindow::vdRebuildDefinitionCaptions()
{
    const QString symbol = QLatin1String(SamplingPlan::SymbolName(SamplingPlan::SymbolIndex()));
    pListSamplingPlans->horizontalHeaderItem(AQLColumn)->setText(
        QStringLiteral("AQL (") + QStringOfAnsi(SamplingPlan::PaAtAQLText().Text()) +
        QLatin1Char(')'));
    pListSamplingPlans->horizontalHeaderItem(LTPDColumn)
        ->setText(symbol + QStringLiteral(" (") +
                  QStringOfAnsi(SamplingPlan::PaAtLTPDText().Text()) + QLatin1Char(')'));
}

// Rebuilds every row from the session. Updates are off and bRefreshing is set, so the rebuild
// neither flickers nor writes check states back. Only the check box item is user-checkable. texts
// is indexed by column minus 1 because column 0 holds the check box. selectIndex is 1-based: 3
// selects row 2, and 0 or a value past the count selects nothing.
void TListSamplingPlansWindow::vdRefreshList(std::uint32_t selectIndex)
{
    const WaitCursor hourglass;
    bRefreshing = true;
    pListSamplingPlans->setUpdatesEnabled(false);
    pListSamplingPlans->clearSelection();
    // Clearing to zero rows first deletes every old item before the new ones are made.
    pListSamplingPlans->setRowCount(0);
    const std::uint32_t count = pSession->Count();
    pListSamplingPlans->setRowCount(static_cast<int>(count));
    for (std::uint32_t index = 1; index <= count; ++index)
    {
        SamplingPlan& plan = *pSession->Plan(index);
        const int row = static_cast<int>(index - 1);
        auto* check = new QTableWidgetItem();
        check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                        Qt::ItemIsDragEnabled);
        check->setCheckState(plan.IsChecked() ? Qt::Checked : Qt::Unchecked);
        pListSamplingPlans->setItem(row, CheckColumn, check);
        const std::array<QString, ColumnCount - 1> texts = {
            tr(plan.CharacteristicName()),
            QStringOfAnsi(plan.Description().Text()),
            QStringOfAnsi(plan.AQLPointText().Text()),
            QStringOfAnsi(plan.LTPDPointText().Text()),
            QStringOfAnsi(plan.AOQLText().Text()),
            QStringOfAnsi(plan.UnitsName().Text()),
            plan.IsPaSingleValued() ? tr("Constant") : tr("Varies")};
        for (int column = CharacteristicColumn; column < ColumnCount; ++column)
        {
            auto* item = new QTableWidgetItem(texts[static_cast<std::size_t>(column - 1)]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
            pListSamplingPlans->setItem(row, column, item);
        }
    }
    if (selectIndex > 0 && selectIndex <= count)
    {
        const int row = static_cast<int>(selectIndex - 1);
        pListSamplingPlans->selectRow(row);
        pListSamplingPlans->scrollToItem(pListSamplingPlans->item(row, CharacteristicColumn));
    }
    pListSamplingPlans->setUpdatesEnabled(true);
    bRefreshing = false;
    mainWindow.vdSetSessionModified();
}

void TListSamplingPlansWindow::vdShowSelectPlanFirst()
{
    UserInteraction::Current().MessageBox(
        tr("You must select a plan first by clicking on it above."));
}

std::uint32_t TListSamplingPlansWindow::SelectedPlanIndex() const
{
    const QModelIndexList rows = pListSamplingPlans->selectionModel()->selectedRows();
    // Returns a 1-based session index, with 0 meaning no selection; single selection leaves at
    // most one row.
    return rows.isEmpty() ? 0 : static_cast<std::uint32_t>(rows.constFirst().row()) + 1;
}

void TListSamplingPlansWindow::ListSamplingPlansChange(QTableWidgetItem* item)
{
    if (bRefreshing || item->column() != CheckColumn)
        return;
    // Row r maps to session plan r+1.
    SamplingPlan* plan = pSession->Plan(static_cast<std::uint32_t>(item->row()) + 1);
    const bool bChecked = item->checkState() == Qt::Checked;
    // Nothing happens when the state already matches, so a changed signal that leaves the check
    // mark as it was does not mark the session modified.
    if (plan == nullptr || plan->IsChecked() == bChecked)
        return;
    plan->vdSetChecked(bChecked);
    // Check marks are kept in the session file.
    mainWindow.vdSetSessionModified();
}

void TListSamplingPlansWindow::ListSamplingPlansDblClick()
{
    if (SelectedPlanIndex() > 0)
        EditPlanButtonClick();
}

void TListSamplingPlansWindow::OnStartDrag()
{
    bDragging = true;
}

void TListSamplingPlansWindow::OnEndDrag()
{
    bDragging = false;
}

// Drops are accepted only while a drag started from this list is in progress.
bool TListSamplingPlansWindow::OnDragOver() const
{
    return bDragging;
}

// Moves the selected plan to the row it was dropped on; dragging row 0 onto row 2 moves plan 1 to
// position 3. A negative row, an unchanged position or a row past the end is ignored. So is a move
// the file has no room for. After the move, the evaluation windows are updated and the moved plan
// is selected at its new position.
void TListSamplingPlansWindow::OnDragDrop(int targetRow)
{
    const std::uint32_t from = SelectedPlanIndex();
    if (targetRow < 0 || from == 0)
        return;
    const auto to = static_cast<std::uint32_t>(targetRow) + 1;
    if (to == from || to > pSession->Count() ||
        !FileHasRoomFor(pSession->RebuildGrowth(from, *pSession->Plan(from))))
        return;
    pSession->vdMovePlan(from, to);
    mainWindow.vdUpdateEvaluationWindows();
    vdRefreshList(to);
}

void TListSamplingPlansWindow::EnterNewPlanButtonClick()
{
    // Room for another plan is checked before the dialog opens, and room for the new plan's own
    // bytes is checked again once it exists.
    if (!HasRoomForPlan() || pAddPlanDialogBox->exec() != QDialog::Accepted)
        return;
    const PlanEntryRoute* route =
        PlanEntryRoute::Find(pAddPlanDialogBox->Characteristic(), pAddPlanDialogBox->PlanType());
    if (route == nullptr)
        return;
    std::unique_ptr<SamplingPlan> plan = route->EnterNew(this);
    if (!plan || !FileHasRoomFor(SamplingPlanSession::PlanLineBytes(*plan)))
        return;
    const WaitCursor hourglass;
    pSession->vdAddPlan(std::move(plan));
    // The new plan is appended, so the last row is selected.
    vdRefreshList(pSession->Count());
}

void TListSamplingPlansWindow::EditPlanButtonClick()
{
    const std::uint32_t index = SelectedPlanIndex();
    if (index == 0)
    {
        vdShowSelectPlanFirst();
        return;
    }
    SamplingPlan& plan = *pSession->Plan(index);
    const PlanEntryRoute* route = PlanEntryRoute::Find(plan.CharacteristicId(), plan.PlanTypeId());
    if (route == nullptr)
    {
        UserInteraction::Current().MessageBox(tr("Sampling plan not available"));
        return;
    }
    // The session's file must hold the plan's record and its lines in the evaluation windows.
    const auto fits = [this, index](SamplingPlan& edited)
    {
        const auto growth = static_cast<std::int64_t>(SamplingPlanSession::PlanLineBytes(edited)) -
                            static_cast<std::int64_t>(pSession->PlanBytes(index)) +
                            static_cast<std::int64_t>(pSession->RebuildGrowth(index, edited));
        return FileHasRoomFor(growth > 0 ? static_cast<std::uint64_t>(growth) : 0);
    };
    // Edit works on the plan in place, and the fits check is handed to it; the session is updated
    // only when Edit reports success.
    if (!route->Edit(this, plan, fits))
        return;
    const WaitCursor hourglass;
    pSession->vdReplacePlan(index);
    mainWindow.vdUpdateEvaluationWindows();
    vdRefreshList(index);
}

// Restores the starting geometry and column widths and replaces the session with an empty one.
void TListSamplingPlansWindow::vdReset()
{
    vdSetDesignGeometry();
    pSession = std::make_unique<SamplingPlanSession>();
    vdRefreshList(1);
}

// Each plan's summary is worked out afresh, which takes seconds for the widest multiple plans.
void TListSamplingPlansWindow::vdApplyDefinitions()
{
    const WaitCursor hourglass;
    pSession->vdApplyDefinitions();
    // The rows are rebuilt with the same plan still selected.
    vdRefreshList(SelectedPlanIndex());
}

void TListSamplingPlansWindow::vdApplyUnits()
{
    const WaitCursor hourglass;
    pSession->vdSetUnits();
    vdRefreshList(SelectedPlanIndex());
}

void TListSamplingPlansWindow::vdApplyCostParameters()
{
    const WaitCursor hourglass;
    pSession->vdApplyCostParameters();
}

// Passes the unit change on to the plan selection dialog unchanged.
void TListSamplingPlansWindow::vdConvertUnits(int oldDefectives, int newDefectives, int oldDefects,
                                              int newDefects)
{
    pSelectPlanDialogBox->vdConvertUnits(oldDefectives, newDefectives, oldDefects, newDefects);
}

} // namespace Brosquin
