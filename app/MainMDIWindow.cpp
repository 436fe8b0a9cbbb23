/*
 * Builds the main window around a multiple-document area, with menus and a toolbar whose actions
 * call handlers of this class. The handlers act on the area's child windows, forward to the plan
 * list child, or call the user-interaction layer for dialogs, help and messages. The session lives
 * in memory with a modified flag. Opening, merging and saving go through the session file reader
 * and writer, with size checks first, so a file too large is refused whole and the current session
 * is left untouched. Each settings dialog gets a callback that first asks whether the file still
 * has room, then passes the change to the plan list and to every evaluation window.
 */
#include "app/MainMDIWindow.h"

#include "app/MdiChild.h"
#include "app/RecentFilesMenu.h"
#include "app/Settings.h"
#include "app/SubWindowPlace.h"
#include "app/ToolBarGlyphs.h"
#include "app/dialogs/AboutDialogBox.h"
#include "app/dialogs/CostParametersDialogBox.h"
#include "app/dialogs/DefinitionsDialogBox.h"
#include "app/dialogs/UnitsDialogBox.h"
#include "core/RecordSize.h"
#include "plans/DefectivesSamplingPlan.h"
#include "plans/DefectsPerUnitSamplingPlan.h"
#include "plans/SamplingPlan.h"
#include "plans/SamplingPlanSession.h"
#include "plans/SessionBounds.h"
#include "plans/SessionFile.h"
#include "plans/SessionFileInput.h"
#include "platform/ApplicationPrinter.h"
#include "platform/UserInteraction.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSaveFile>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <locale>
#include <sstream>
#include <utility>

namespace Brosquin
{

namespace
{

// Address opened by the home page command through the user-interaction layer.
const QUrl kHomePage(QStringLiteral("https://www.brosquin.com/veltrame"));
// Help topic numbers passed to vdShowHelpTopic by the glossary and technical support commands.
constexpr int kGlossaryContext = 100;
constexpr int kTechnicalSupportContext = 502;

QString Title()
{
    // The display name set on the application object; every caption this window sets begins with
    // it.
    return QGuiApplication::applicationDisplayName();
}

// The current definitions and units return to the stored defaults.
void vdApplyDefaultDefinitionsAndUnits()
{
    SamplingPlan::vdSetRiskTexts();
    // Each plan kind keeps its own units table, and each table is set back to its own default
    // index.
    for (UnitsTable* table :
         {&DefectivesSamplingPlan::Units(), &DefectsPerUnitSamplingPlan::Units()})
        table->SetCurrentIndex(table->DefaultIndex());
}

// Why a file whose header was good could not be read, and whether that is damage. A file that
// grew beyond the limit while it was read may hold more beyond what was read.
std::pair<const char*, bool> ReadFailure(const SessionFileInput& in)
{
    // The limit is tested first, so a read that stopped at the limit reports the file as too large
    // even if other failures also hold.
    if (in.ReachedLimit())
        return {SessionFileTooLargeToRead, false};
    if (SizeRefused())
        return {"File holds more than Veltrame can show.", false};
    // This is the only case reported as damage, and callers use that flag to decide whether to
    // drop the path from the recent files.
    return {"File is corrupted and could not be read.", true};
}

MdiChild* ChildOf(QMdiSubWindow* window)
{
    // Returns null both for a null window and for one whose widget is not an MdiChild, so callers
    // can pass activeSubWindow() straight in.
    return window ? dynamic_cast<MdiChild*>(window->widget()) : nullptr;
}

// A hint "A|B" shows A as the tool tip and B in the status line; a hint of one part shows in both.
void vdSetHint(QAction* action, const QString& hint)
{
    // split always returns at least one part. With no '|', first and last are the same string;
    // with "A|B|C" the tool tip is A and the status tip is C.
    const QStringList parts = hint.split(QLatin1Char('|'));
    action->setToolTip(parts.constFirst());
    action->setStatusTip(parts.constLast());
}

void vdAddSeparator(QMenu* menu, const char* name)
{
    // The separator is named so it can be found later by name, as FileBar2Item is when the recent
    // files list is placed.
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

// Dialogs get callbacks rather than the window itself. Each callback returns false to refuse a
// change the session file could not hold, and only otherwise applies it to the plan list and the
// evaluation windows.
TMainMDIWindow::TMainMDIWindow(QWidget* parent)
    : QMainWindow(parent), pMdiArea(new QMdiArea(this)), pAboutDialogBox(new TAboutDialogBox(this)),
      pDefinitionsDialogBox(new TDefinitionsDialogBox(this, store,
                                                      [this]
                                                      {
                                                          // Asked with zero growth: definitions are refused
                                                          // only when the file has no room even as it stands.
                                                          if (!FileHasRoomFor(0))
                                                              return false;
                                                          vdUpdateDefinitions();
                                                          return true;
                                                      })),
      pUnitsDialogBox(new TUnitsDialogBox(
          this, store,
          [this](int oldDefectives, int newDefectives, int oldDefects, int newDefects)
          {
              // The growth a units change would add is asked of the session; with no plan list
              // nothing can grow, so zero is asked.
              if (!FileHasRoomFor(pPlanList ? pPlanList->Session().UnitsGrowth() : 0))
                  return false;
              vdUpdateUnits();
              if (pPlanList)
                  pPlanList->vdConvertUnits(oldDefectives, newDefectives, oldDefects, newDefects);
              return true;
          })),
      pCostParametersDialogBox(new TCostParametersDialogBox(
          this,
          [this]
          {
              if (!FileHasRoomFor(pPlanList ? pPlanList->Session().CostTitlesGrowth() : 0))
                  return false;
              vdUpdateCostParameters();
              // A cost change marks the session modified, so closing or starting anew offers to
              // save it.
              vdSetSessionModified();
              return true;
          }))
{
    // Settings are read here but applied below, once vdBuildMenus has made the checkable items
    // they set.
    const Settings settings = ReadSettings(store);
    // Even a session file that cannot be opened at start-up leaves the user's defaults in force.
    vdApplyDefaultDefinitionsAndUnits();
    setObjectName(QStringLiteral("MainMDIWindow"));
    setCentralWidget(pMdiArea);
    // A child window that reaches past the area can be scrolled into view, on any screen.
    pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // statusBar() creates the status bar on its first call, so the status tips of menu items have
    // somewhere to show.
    statusBar();
    vdBuildMenus();
    vdBuildToolBar();

    // pTabsAtBottomItem and pSpeedBar exist only after the two build calls above, so this order is
    // required.
    pTabsAtBottomItem->setChecked(settings.bTabsAtBottom);
    MenuItem("OptionsShowToolBarItem")->setChecked(settings.bToolBarVisible);
    pSpeedBar->setVisible(settings.bToolBarVisible);

    // The recent files entries are placed by the FileBar2Item separator. Choosing one runs the
    // same open path as the Open command.
    pRecentFiles =
        std::make_unique<RecentFilesMenu>(store, pFileMenu, MenuItem("FileBar2Item"),
                                          [this](const QString& path) { vdOpenSessionFile(path); });
    vdSetUntitledCaption();
    // Naming the window untitled leaves the session unmodified, so closing at once asks nothing.
    bSessionModified = false;
    // The captions use the symbol set by the defaults applied above.
    vdRebuildDefinitionCaptions();

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // The help key shows the topic of the active child, not the general contents.
    connect(help, &QShortcut::activated, this, &TMainMDIWindow::vdShowHelpOfActiveWindow);
}

TMainMDIWindow::~TMainMDIWindow() = default;

QAction* TMainMDIWindow::AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                                     const QKeySequence& shortcut, const QString& hint,
                                     Handler handler)
{
    // An empty hint leaves both tips unset, so such items show nothing in the status line.
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    if (!hint.isEmpty())
        vdSetHint(item, hint);
    // Handler is a pointer to a member of this class; connect calls it on this window each time
    // the item is triggered.
    connect(item, &QAction::triggered, this, handler);
    return item;
}

QAction* TMainMDIWindow::MenuItem(const char* name) const
{
    // Searches all children by object name, the menus and the toolbar included, and returns null
    // when no action has that name.
    return findChild<QAction*>(QLatin1String(name));
}

void TMainMDIWindow::vdBuildMenus()
{
    // An empty key sequence gives an item no shortcut.
    const QKeySequence none;
    QMenuBar* bar = menuBar();

    pFileMenu = bar->addMenu(tr("&File"));
    pFileMenu->setObjectName(QStringLiteral("File"));
    AddMenuItem(pFileMenu, "FileNewItem", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                tr("Create a new file"), &TMainMDIWindow::FileNew);
    AddMenuItem(pFileMenu, "FileOpenItem", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                tr("Open an existing file"), &TMainMDIWindow::FileOpen);
    AddMenuItem(pFileMenu, "FileMergeItem", tr("&Merge..."), none, QString(),
                &TMainMDIWindow::FileMerge);
    AddMenuItem(pFileMenu, "FileSaveItem", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                tr("Save current file"), &TMainMDIWindow::FileSave);
    AddMenuItem(pFileMenu, "FileSaveAsItem", tr("Save &As..."), none,
                tr("Save current file under a new name"), &TMainMDIWindow::FileSaveAs);
    vdAddSeparator(pFileMenu, "FileBar1Item");
    AddMenuItem(pFileMenu, "FilePrintItem", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                tr("Print current child window"), &TMainMDIWindow::FilePrint);
    AddMenuItem(pFileMenu, "FilePrintSetupItem", tr("P&rint Setup..."), none,
                tr("Change printer setup"), &TMainMDIWindow::FilePrintSetup);
    AddMenuItem(pFileMenu, "FileCopyItem", tr("&Copy to Clipboard"),
                QKeySequence(Qt::CTRL | Qt::Key_C), QString(), &TMainMDIWindow::FileCopyItemClick);
    vdAddSeparator(pFileMenu, "FileBar2Item");
    AddMenuItem(pFileMenu, "FileExitItem", tr("E&xit"), none, tr("Exit this application"),
                &TMainMDIWindow::FileExit);

    QMenu* plans = bar->addMenu(tr("P&lans"));
    plans->setObjectName(QStringLiteral("Plans"));
    AddMenuItem(plans, "PlansEnterNewItem", tr("Enter &New Sampling Plan..."), none,
                tr("Add a new sampling plan by entering parameters"),
                &TMainMDIWindow::PlansEnterNewItemClick);
    AddMenuItem(plans, "PlansSelectItem", tr("&Select New Sampling Plans..."), none,
                tr("Select sampling plan based on AQL and LTPD"),
                &TMainMDIWindow::PlansSelectItemClick);
    AddMenuItem(plans, "PlansEvaluateItem", tr("E&valuate (OC, ASN) Sampling Plans"), none,
                tr("Evaluate checked samping plans (OC, ASN, AQL, LTPD,...)"),
                &TMainMDIWindow::PlansEvaluateItemClick);
    AddMenuItem(plans, "PlansMatchProtectionItem", tr("&Match Protection..."), none,
                tr("Match protection of currently selected plan"),
                &TMainMDIWindow::PlansMatchProtectionItemClick);
    AddMenuItem(plans, "PlansEditItem", tr("&Edit Selected Sampling Plan..."), none,
                tr("Edit selected sampling plan"), &TMainMDIWindow::PlansEditItemClick);
    AddMenuItem(plans, "PlansDuplicateItem", tr("Dup&licate Selected Sampling Plan"), none,
                tr("Duplicate selected sampling plan"), &TMainMDIWindow::PlansDuplicateItemClick);
    AddMenuItem(plans, "PlansDeleteItem", tr("&Delete Selected Sampling Plan"), none,
                tr("Delete selected sampling plan"), &TMainMDIWindow::PlansDeleteItemClick);
    AddMenuItem(plans, "PlansCheckAllItem", tr("&Check All"), none, tr("Check all sampling plans"),
                &TMainMDIWindow::PlansCheckAllItemClick);
    AddMenuItem(plans, "PlansUncheckAllItem", tr("&Uncheck All"), none,
                tr("Uncheck all sampling plans"), &TMainMDIWindow::PlansUncheckAllItemClick);

    pWindowMenu = bar->addMenu(tr("&Window"));
    pWindowMenu->setObjectName(QStringLiteral("Window"));
    AddMenuItem(pWindowMenu, "WindowTileItem", tr("&Tile"), none, tr("Tile all windows"),
                &TMainMDIWindow::WindowTile);
    AddMenuItem(pWindowMenu, "WindowCascadeItem", tr("&Cascade"), none, tr("Cascade all windows"),
                &TMainMDIWindow::WindowCascade);
    AddMenuItem(pWindowMenu, "WindowArrangeItem", tr("&Arrange All"), none,
                tr("Arrange minimized windows"), &TMainMDIWindow::WindowArrange);
    // The window list entries are rebuilt each time the menu opens, so they follow windows opened
    // and closed since.
    connect(pWindowMenu, &QMenu::aboutToShow, this, &TMainMDIWindow::vdRebuildWindowMenu);

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("Options"));
    AddMenuItem(options, "OptionsDefinitionsItem", tr("&Definitions of AQL and LTPD..."), none,
                tr("Define AQL and LTPD"), &TMainMDIWindow::OptionsDefinitions);
    AddMenuItem(options, "OptionsUnitsItem",
                tr("&Units for Defective Units and Defects Per Unit..."), none,
                tr("Specify whether inspections are curtailed when defective units are tallied"),
                &TMainMDIWindow::OptionsUnitsItemClick);
    AddMenuItem(options, "OptionsCostsItem", tr("&Cost Parameters..."), none, QString(),
                &TMainMDIWindow::OptionsCostParameters);
    // The checked state of this item is set from the stored settings in the constructor, after the
    // menus are built.
    AddMenuItem(options, "OptionsShowToolBarItem", tr("&Show Toolbar"), none, QString(),
                &TMainMDIWindow::OptionsShowToolBarItemClick)
        ->setCheckable(true);
    // Kept as a field because AreTabsAtBottom reads it, and the constructor sets it from the
    // stored settings.
    pTabsAtBottomItem =
        AddMenuItem(options, "OptionsDisplayTabsAtBottomItem", tr("Display &Tabs At Bottom"), none,
                    QString(), &TMainMDIWindow::OptionsDisplayTabsAtBottomItemClick);
    pTabsAtBottomItem->setCheckable(true);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    AddMenuItem(help, "HelpContentsItem", tr("&Contents"), none,
                tr("Display the help contents screen"), &TMainMDIWindow::HelpContents);
    AddMenuItem(help, "HelpGlossaryItem", tr("&Glossary"), none, tr("Display glossary."),
                &TMainMDIWindow::HelpGlossaryItemClick);
    AddMenuItem(help, "HelpSearchItem", tr("&Search for Help On..."), none,
                tr("Search help file for a topic"), &TMainMDIWindow::HelpSearch);
    AddMenuItem(help, "HelpHowToUseItem", tr("&How to Use Help"), none,
                tr("Help on using the help system"), &TMainMDIWindow::HelpHowToUse);
    vdAddSeparator(help, "HelpBar1Item");
    AddMenuItem(help, "HelpTechnicalSupportItem", tr("&Technical Support"), none, QString(),
                &TMainMDIWindow::HelpTechnicalSupportItemClick);
    vdAddSeparator(help, "HelpBar2Item");
    AddMenuItem(help, "HelpVeltrameHomePageItem", tr("Veltrame Home &Page"), none, QString(),
                &TMainMDIWindow::HelpVeltrameHomePageItemClick);
    vdAddSeparator(help, "HelpBar3Item");
    AddMenuItem(help, "HelpAboutItem", tr("&About"), none, tr("Show program information"),
                &TMainMDIWindow::HelpAbout);
}

void TMainMDIWindow::vdBuildToolBar()
{
    // One toolbar button: its icon, a hint in the same "tool tip|status tip" form as menu hints,
    // and the handler it triggers.
    struct Button
    {
        ToolBarGlyph glyph;
        const char* hint;
        Handler handler;
    };
    // Three groups: file commands at the left, plan commands, help commands at the right end.
    const std::vector<std::vector<Button>> groups = {
        {{ToolBarGlyph::New, "New|New", &TMainMDIWindow::FileNew},
         {ToolBarGlyph::Open, "Open|Open", &TMainMDIWindow::FileOpen},
         {ToolBarGlyph::Save, "Save|Save", &TMainMDIWindow::FileSave},
         {ToolBarGlyph::SaveAs, "Save As|Save As", &TMainMDIWindow::FileSaveAs},
         {ToolBarGlyph::Print, "Print|Print", &TMainMDIWindow::FilePrint},
         {ToolBarGlyph::PrintSetup, "Print Setup|Print Setup", &TMainMDIWindow::FilePrintSetup},
         {ToolBarGlyph::Copy, "Copy to Clipboard", &TMainMDIWindow::FileCopyItemClick}},
        {{ToolBarGlyph::EnterPlan, "Enter a new sampling plan by entering parameters",
          &TMainMDIWindow::PlansEnterNewItemClick},
         {ToolBarGlyph::SelectPlans, "Select new samplings plan based on AQL and LTPD",
          &TMainMDIWindow::PlansSelectItemClick},
         {ToolBarGlyph::Evaluate, "Evaluate checked samping plans (OC, ASN, AQL, LTPD,...)",
          &TMainMDIWindow::PlansEvaluateItemClick},
         {ToolBarGlyph::MatchProtection, "Match protection of currently selected plan",
          &TMainMDIWindow::PlansMatchProtectionItemClick},
         {ToolBarGlyph::Edit, "Edit selected sampling plan", &TMainMDIWindow::PlansEditItemClick},
         {ToolBarGlyph::Duplicate, "Duplicate the selected sampling plan",
          &TMainMDIWindow::PlansDuplicateItemClick},
         {ToolBarGlyph::Delete, "Delete selected sampling plan",
          &TMainMDIWindow::PlansDeleteItemClick},
         {ToolBarGlyph::CheckAll, "Check all sampling plans",
          &TMainMDIWindow::PlansCheckAllItemClick},
         {ToolBarGlyph::UncheckAll, "Uncheck all sampling plans",
          &TMainMDIWindow::PlansUncheckAllItemClick}},
        {{ToolBarGlyph::HelpContents, "Help Contents|Help Contents", &TMainMDIWindow::HelpContents},
         {ToolBarGlyph::HelpSearch, "Search for Help On|Search for Help On",
          &TMainMDIWindow::HelpSearch},
         {ToolBarGlyph::HomePage, "Veltrame Home Page|Veltrame Home Page",
          &TMainMDIWindow::HelpVeltrameHomePageItemClick}}};

    pSpeedBar = addToolBar(tr("Tool Bar"));
    pSpeedBar->setObjectName(QStringLiteral("SpeedBar"));
    pSpeedBar->setMovable(false);
    pSpeedBar->setFloatable(false);
    // Fixed bar height together with fixed button and icon sizes keeps every button the same size
    // whatever the style.
    pSpeedBar->setFixedHeight(41);
    pSpeedBar->setIconSize(QSize(24, 24));
    // The count runs across groups, so names go from SpeedButton1 to SpeedButton19 in order: 7
    // file, 9 plan and 3 help buttons.
    int number = 0;
    for (std::size_t group = 0; group < groups.size(); ++group)
    {
        // A separator comes before the plan group. Before the help group, an expanding spacer
        // takes the free width and pushes that group to the right end.
        if (group == 1)
            pSpeedBar->addSeparator();
        if (group == 2)
        {
            auto* spacer = new QWidget(pSpeedBar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            pSpeedBar->addWidget(spacer);
        }
        for (const Button& button : groups[group])
        {
            QAction* action = pSpeedBar->addAction(ToolBarIcon(button.glyph), QString());
            action->setObjectName(QStringLiteral("SpeedButton%1").arg(++number));
            // The hint is translated whole before it is split. A hint with no '|', as the plan
            // buttons have, shows the same text as tool tip and status tip.
            vdSetHint(action, tr(button.hint));
            connect(action, &QAction::triggered, this, button.handler);
            // widgetForAction gives the button made for the action, so it can only be sized after
            // addAction.
            pSpeedBar->widgetForAction(action)->setFixedSize(31, 31);
        }
    }
}

QMenu* TMainMDIWindow::createPopupMenu()
{
    // Returning null removes the context menu QMainWindow would offer over the toolbar, so the
    // toolbar can be hidden only from the Options menu.
    return nullptr;
}

bool TMainMDIWindow::AreTabsAtBottom() const
{
    // While the program runs, the menu item's checked state is the only record of this option.
    return pTabsAtBottomItem->isChecked();
}

void TMainMDIWindow::vdSetUntitledCaption()
{
    setWindowTitle(Title() + QStringLiteral(" - [untitled]"));
}

void TMainMDIWindow::vdRebuildDefinitionCaptions()
{
    // The caption names the current symbol from SamplingPlan, so it is rebuilt whenever the
    // definitions change.
    MenuItem("OptionsDefinitionsItem")
        ->setText(tr("&Definitions of AQL and ") +
                  QLatin1String(SamplingPlan::SymbolName(SamplingPlan::SymbolIndex())) +
                  QStringLiteral("..."));
    if (pPlanList)
        pPlanList->vdRebuildDefinitionCaptions();
}

// Returns false only when the user cancels or the save fails, and then nothing is closed.
// Otherwise the session is emptied, definitions and units return to the defaults, and the captions
// follow them.
bool TMainMDIWindow::NewSession()
{
    if (!SaveQuestion())
        return false;
    vdCloseSession();
    vdApplyDefaultDefinitionsAndUnits();
    vdRebuildDefinitionCaptions();
    SamplingPlan::vdSetStagesLabel();
    // Cleared after the reset, so nothing the reset did leaves the new session marked as modified.
    bSessionModified = false;
    return true;
}

// Yes saves under the current name, or asks for a name when untitled. A cancelled or failed save
// returns false, which stops the caller just as Cancel does.
bool TMainMDIWindow::SaveQuestion()
{
    if (!bSessionModified)
        return true;
    const MessageAnswer answer = UserInteraction::Current().MessageBox(
        tr("Do you want to save current session first?"), tr("Warning"), MessageIcon::Exclamation,
        MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer == MessageAnswer::No)
        return true;
    if (!sessionFileName.isEmpty())
        return SaveSessionFile(sessionFileName);
    return SaveAs();
}

void TMainMDIWindow::vdCloseSession()
{
    const WaitCursor hourglass;
    // An empty name also sets the untitled caption through vdSetFileName.
    vdSetFileName(QString());
    // The lists unregister from the session as they go, so they go before it.
    const QList<QMdiSubWindow*> windows = pMdiArea->subWindowList();
    // The list was copied above because closing windows changes the area's own list. The plan list
    // window is not closed but emptied below.
    for (QMdiSubWindow* window : windows)
        if (const MdiChild* child = ChildOf(window);
            child && child->Tag() == MdiChild::EvaluationTag)
            window->close();
    if (pPlanList)
        pPlanList->vdReset();
}

void TMainMDIWindow::vdSetFileName(const QString& path)
{
    // The name, the current entry of the recent files and the caption are changed together so that
    // they agree.
    sessionFileName = path;
    pRecentFiles->vdSetCurrent(path);
    if (path.isEmpty())
        vdSetUntitledCaption();
    else
        setWindowTitle(Title() + QStringLiteral(" - ") + path);
}

// Returns an input placed just after a valid header, with version set, or null after telling the
// user why. forget decides whether a missing or foreign file is also dropped from the recent
// files; merging passes false.
std::unique_ptr<SessionFileInput> TMainMDIWindow::OpenSessionFileText(const QString& path,
                                                                      bool forget, double& version)
{
    const auto refuse = [&](const char* message)
    {
        UserInteraction::Current().MessageBox(tr(message));
        if (forget)
            pRecentFiles->vdRemove(path);
        return nullptr;
    };
    // Looked at before it is opened: a directory cannot be read, a device such as /dev/zero
    // never ends, and opening a named pipe waits for a writer that may never come.
    const QFileInfo info(path);
    // A missing path and a directory get the same message.
    if (!info.exists() || info.isDir())
        return refuse("Could not find file.");
    if (!info.isFile())
        return refuse("File is not a Veltrame data file.");
    // QFile::encodeName turns the path into the byte name the local file system expects.
    auto in = std::make_unique<SessionFileInput>(QFile::encodeName(path).toStdString());
    if (!in->IsOpen())
        return refuse("Could not find file.");
    // A newer version is not treated as damage, so that path stays in the recent files.
    switch (ReadSessionFileHeader(*in, version))
    {
    case SessionFileHeader::Valid:
        // Not read beyond its header; not damaged either, so it stays among the recent files.
        if (info.size() > LargestSessionFile)
        {
            UserInteraction::Current().MessageBox(tr(SessionFileTooLargeToRead));
            return nullptr;
        }
        return in;
    case SessionFileHeader::NotDataFile:
        return refuse("File is not a Veltrame data file.");
    case SessionFileHeader::NewerVersion:
        UserInteraction::Current().MessageBox(
            tr("File is from more recent version of Veltrame and cannot be read."));
        return nullptr;
    }
    // Reached only if the header result holds a value outside the three cases above.
    return nullptr;
}

void TMainMDIWindow::vdOpenSessionFile(const QString& path)
{
    // The header is checked before the user is asked to save; the file is read afresh after, as
    // the save may have written it.
    double version = 0;
    // The first input is only a probe and is dropped at once. A bad header therefore stops the
    // open before the user is asked to save.
    if (!OpenSessionFileText(path, true, version) || !SaveQuestion())
        return;
    const std::unique_ptr<SessionFileInput> in = OpenSessionFileText(path, true, version);
    if (!in)
        return;
    std::unique_ptr<SessionFileContents> contents;
    {
        const WaitCursor hourglass;
        // The wait cursor ends with this scope, before any message box can appear.
        contents = ReadSessionFile(*in, version);
    }
    // A read that stopped at the size limit counts as failed even if it produced contents, since
    // the rest of the file was never seen.
    if (in->ReachedLimit())
        contents.reset();
    if (!contents)
    {
        // Only a damaged file leaves the recent files.
        const auto [message, damaged] = ReadFailure(*in);
        UserInteraction::Current().MessageBox(tr(message));
        if (damaged)
            pRecentFiles->vdRemove(path);
        return;
    }
    // Only here is the old session replaced, so every failure above leaves it untouched.
    vdApplySessionFile(*contents, path);
}

// Records are applied in file order. vdWriteSession writes them back to front, so each new window
// is stacked above the earlier ones.
void TMainMDIWindow::vdApplySessionFile(SessionFileContents& contents, const QString& path)
{
    const WaitCursor hourglass;
    vdCloseSession();
    // Named before its windows are placed: a child maximized before the main window first shows
    // keeps the caption it found, and gives it back when it is restored.
    vdSetFileName(path);
    // The session is moved into the plan list, and contents no longer holds it afterwards.
    pPlanList->vdSetSession(std::move(contents.session));
    for (WindowRecord& record : contents.windows)
    {
        if (auto* list = std::get_if<PlanListRecord>(&record))
        {
            pPlanList->vdApplyRecord(*list);
            // The plan list window is made active where its record comes, which keeps its place in
            // the stacking order.
            for (QMdiSubWindow* window : pMdiArea->subWindowList())
                if (ChildOf(window) == pPlanList)
                    pMdiArea->setActiveSubWindow(window);
        }
        else
            pPlanList->vdOpenEvaluationWindow(std::move(std::get<EvaluationWindowRecord>(record)));
        // Events already posted, such as those from showing and activating the window, are handled
        // before the next record is applied.
        QCoreApplication::sendPostedEvents();
    }
    vdRebuildDefinitionCaptions();
    bSessionModified = false;
}

bool TMainMDIWindow::FileHasRoomFor(std::uint64_t moreBytes) const
{
    // With no plan list there is no session to outgrow, so any growth is allowed.
    return !pPlanList || pPlanList->FileHasRoomFor(moreBytes);
}

void TMainMDIWindow::vdWriteSession(std::ostream& out) const
{
    vdWriteSessionFileHead(out);
    // Plans come before the window records, so reading finds the session complete before any
    // window refers to it.
    pPlanList->vdWritePlansToStream(out);
    // From the back to the front, so that reading the records in turn restores the stacking.
    for (QMdiSubWindow* window : pMdiArea->subWindowList(QMdiArea::StackingOrder))
        if (const MdiChild* child = ChildOf(window))
            child->vdWriteToStream(out);
    vdWriteSessionFileEnd(out);
}

bool TMainMDIWindow::SaveSessionFile(const QString& path)
{
    // The whole file is built in memory first, so nothing touches the disk until its content is
    // complete.
    std::ostringstream out;
    // The file's numbers are the same in every locale.
    out.imbue(std::locale::classic());
    {
        const WaitCursor hourglass;
        // Nothing is written of a session that a file could not hold, now or once the values
        // that move without a command have moved: the file before stays as it was.
        if (BytesWritten([this](std::ostream& measure) { vdWriteSession(measure); },
                         RecordSize::Values::AtWidest) > LargestSessionFile)
        {
            UserInteraction::Current().MessageBox(tr(SessionFileTooLargeToSave));
            return false;
        }
        vdWriteSession(out);
    }
    // The old file is replaced only once every byte of the new one is on the disk. Unbuffered,
    // a short write (a full disk, a size limit) shows in the count written: a buffered one is
    // flushed by the commit, which takes a short write for success.
    QSaveFile file(path);
    // The path comes from the caller, and a failure here leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        UserInteraction::Current().MessageBox(
            tr("File could not be opened for output.  May be write protected."));
        return false;
    }
    const std::string text = out.str();
    bool bWritten = false;
    {
        const WaitCursor hourglass;
        // The write must report the full length, and only then is commit tried; a failed commit
        // also counts as not written.
        bWritten = file.write(text.data(), static_cast<qint64>(text.size())) ==
                       static_cast<qint64>(text.size()) &&
                   file.commit();
    }
    if (!bWritten)
    {
        UserInteraction::Current().MessageBox(tr("File could not be written.  Disk may be full."));
        return false;
    }
    // Only a completed save clears the modified flag. The file name is set by the caller, as
    // SaveAs does once the save succeeds.
    bSessionModified = false;
    return true;
}

bool TMainMDIWindow::SaveAs()
{
    const std::optional<QString> path = UserInteraction::Current().SaveFileName(
        {tr("Save File"), QStringLiteral("*.vlx"), tr("Veltrame (*.vlx)"), QStringLiteral("vlx")});
    // A cancelled dialog returns false like a failed save. The name changes only after the file is
    // on disk, so a failed save keeps the old name and caption.
    if (!path || !SaveSessionFile(*path))
        return false;
    vdSetFileName(*path);
    return true;
}

void TMainMDIWindow::closeEvent(QCloseEvent* event)
{
    // Going through NewSession offers to save and empties the session before the window goes;
    // Cancel keeps the window open.
    if (NewSession())
        event->accept();
    else
        event->ignore();
}

void TMainMDIWindow::FileNew()
{
    // The result is not needed here: a cancelled new session simply leaves the current one as it
    // is.
    NewSession();
}

void TMainMDIWindow::FileOpen()
{
    const std::optional<QString> path = UserInteraction::Current().OpenFileName(
        {tr("Open File"), QStringLiteral("*.vlx"), tr("Veltrame files (*.vlx)"),
         QStringLiteral("vlx")});
    if (path)
        vdOpenSessionFile(*path);
}

void TMainMDIWindow::FileMerge()
{
    const std::optional<QString> path = UserInteraction::Current().OpenFileName(
        {tr("Merge File"), QStringLiteral("*.vlx"), tr("Veltrame files (*.vlx)"),
         QStringLiteral("vlx")});
    if (!path)
        return;
    double version = 0;
    // Passing false keeps a missing or foreign file in the recent files when a merge fails.
    const std::unique_ptr<SessionFileInput> in = OpenSessionFileText(*path, false, version);
    if (!in)
        return;
    std::unique_ptr<SamplingPlanSession> merged;
    {
        const WaitCursor hourglass;
        // Only the plans of the file are read; the current file name and windows are left as they
        // are.
        merged = ReadSessionFilePlans(*in, version);
    }
    if (in->ReachedLimit())
        merged.reset();
    if (!merged)
    {
        // Only the message is used, so a file that fails to merge stays in the recent files
        // whatever the cause.
        UserInteraction::Current().MessageBox(tr(ReadFailure(*in).first));
        return;
    }
    pPlanList->vdAppendPlans(*merged);
}

void TMainMDIWindow::FileSave()
{
    // An untitled session goes through Save As, which also names the session once the save
    // succeeds.
    if (sessionFileName.isEmpty())
        FileSaveAs();
    else
        SaveSessionFile(sessionFileName);
}

void TMainMDIWindow::FileSaveAs()
{
    SaveAs();
}

MdiChild* TMainMDIWindow::ActiveChild() const
{
    // activeSubWindow is null when no child is active, and ChildOf turns that into null.
    return ChildOf(pMdiArea->activeSubWindow());
}

void TMainMDIWindow::FilePrint()
{
    if (MdiChild* child = ActiveChild())
        child->PrintButtonClick();
}

void TMainMDIWindow::FilePrintSetup()
{
    // Printer settings are changed on the shared application printer, which later prints use.
    UserInteraction::Current().PrinterSetup(ApplicationPrinter());
}

void TMainMDIWindow::FileCopyItemClick()
{
    if (MdiChild* child = ActiveChild())
        child->CopyButtonClick();
}

void TMainMDIWindow::FileExit()
{
    // close() raises closeEvent, so Exit offers to save just as closing from the title bar does.
    close();
}

// Every plan command passes through here and does nothing while no plan list exists.
void TMainMDIWindow::vdForwardToPlanList(void (PlanListChild::*command)())
{
    if (pPlanList)
        (pPlanList->*command)();
}

void TMainMDIWindow::PlansEnterNewItemClick()
{
    vdForwardToPlanList(&PlanListChild::EnterNewPlanButtonClick);
}

void TMainMDIWindow::PlansSelectItemClick()
{
    vdForwardToPlanList(&PlanListChild::SelectPlanButtonClick);
}

void TMainMDIWindow::PlansEvaluateItemClick()
{
    vdForwardToPlanList(&PlanListChild::EvaluateButtonClick);
}

void TMainMDIWindow::PlansMatchProtectionItemClick()
{
    vdForwardToPlanList(&PlanListChild::MatchProtectionButtonClick);
}

void TMainMDIWindow::PlansEditItemClick()
{
    vdForwardToPlanList(&PlanListChild::EditPlanButtonClick);
}

void TMainMDIWindow::PlansDuplicateItemClick()
{
    vdForwardToPlanList(&PlanListChild::DuplicateButtonClick);
}

void TMainMDIWindow::PlansDeleteItemClick()
{
    vdForwardToPlanList(&PlanListChild::DeletePlanButtonClick);
}

void TMainMDIWindow::PlansCheckAllItemClick()
{
    vdForwardToPlanList(&PlanListChild::CheckAllButtonClick);
}

void TMainMDIWindow::PlansUncheckAllItemClick()
{
    vdForwardToPlanList(&PlanListChild::UncheckAllButtonClick);
}

void TMainMDIWindow::WindowTile()
{
    pMdiArea->tileSubWindows();
}

void TMainMDIWindow::WindowCascade()
{
    // Cascading goes through vdCascade rather than QMdiArea's own cascade.
    vdCascade(*pMdiArea);
}

// Lays minimized windows in rows from the bottom-left of the viewport, left to right in creation
// order. Example: viewport 500 by 300 with icons 160 by 30: three fit at x 0, 160 and 320 with
// tops at 270; the fourth starts a new row at x 0 with its top at 240.
void TMainMDIWindow::WindowArrange()
{
    const int areaWidth = pMdiArea->viewport()->width();
    int x = 0;
    int bottom = pMdiArea->viewport()->height();
    int rowHeight = 0;
    const QList<QMdiSubWindow*> windows = pMdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* window : windows)
    {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // x > 0 means a window wider than the whole area still goes at the start of a row, instead
        // of leaving an empty row behind.
        if (x > 0 && x + size.width() > areaWidth)
        {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        // A row is as tall as its tallest window, so the next row clears all of them.
        rowHeight = std::max(rowHeight, size.height());
    }
}

void TMainMDIWindow::vdRebuildWindowMenu()
{
    // Entries left from the last opening, the separator included, are removed from the menu and
    // deleted through the event loop.
    for (QAction* item : std::as_const(windowListItems))
    {
        pWindowMenu->removeAction(item);
        item->deleteLater();
    }
    windowListItems.clear();
    const QList<QMdiSubWindow*> windows = pMdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowListItems.append(pWindowMenu->addSeparator());
    for (qsizetype i = 0; i < windows.size(); ++i)
    {
        // Held by QPointer, so an entry whose window has closed since does nothing when triggered.
        QPointer<QMdiSubWindow> window = windows.at(i);
        // A '&' in a title is doubled so it shows as itself rather than marking a mnemonic.
        const QString title = window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item =
            pWindowMenu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title);
        item->setCheckable(true);
        item->setChecked(window == pMdiArea->activeSubWindow());
        connect(item, &QAction::triggered, this,
                [this, window]
                {
                    if (window)
                        pMdiArea->setActiveSubWindow(window);
                });
        windowListItems.append(item);
    }
}

void TMainMDIWindow::OptionsDefinitions()
{
    // Shown modally; the callback given in the constructor decides whether the change is applied.
    pDefinitionsDialogBox->exec();
}

void TMainMDIWindow::OptionsUnitsItemClick()
{
    pUnitsDialogBox->exec();
}

void TMainMDIWindow::OptionsCostParameters()
{
    pCostParametersDialogBox->exec();
}

void TMainMDIWindow::OptionsShowToolBarItemClick()
{
    // The item has already toggled when triggered fires, so its state is the new one.
    const bool bVisible = MenuItem("OptionsShowToolBarItem")->isChecked();
    pSpeedBar->setVisible(bVisible);
    // Written at once, so the choice holds at the next start.
    vdWriteToolBarVisible(store, bVisible);
}

void TMainMDIWindow::OptionsDisplayTabsAtBottomItemClick()
{
    const bool bAtBottom = AreTabsAtBottom();
    // Stored before the windows change, so the next start matches what is shown now.
    vdWriteTabsAtBottom(store, bAtBottom);
    const QList<QMdiSubWindow*> windows = pMdiArea->subWindowList();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (auto* evaluation = dynamic_cast<EvaluationChild*>(ChildOf(*window)))
            evaluation->vdSetTabsAtBottom(bAtBottom);
}

void TMainMDIWindow::vdUpdateDefinitions()
{
    // Captions are updated first, then the plan list, then the evaluation windows that show its
    // plans.
    vdRebuildDefinitionCaptions();
    if (pPlanList)
        pPlanList->vdApplyDefinitions();
    vdUpdateEvaluationWindows();
}

void TMainMDIWindow::vdUpdateUnits()
{
    if (pPlanList)
        pPlanList->vdApplyUnits();
    vdUpdateEvaluationWindows();
}

void TMainMDIWindow::vdUpdateCostParameters()
{
    if (pPlanList)
        pPlanList->vdApplyCostParameters();
    vdUpdateEvaluationWindows();
}

void TMainMDIWindow::vdUpdateEvaluationWindows()
{
    // A window may close itself while it updates.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : pMdiArea->subWindowList())
        windows.append(window);
    for (const QPointer<QMdiSubWindow>& window : std::as_const(windows))
        if (auto* evaluation = window ? dynamic_cast<EvaluationChild*>(ChildOf(window)) : nullptr)
            evaluation->vdUpdateAfterChange();
}

void TMainMDIWindow::vdShowHelpOfActiveWindow()
{
    const MdiChild* child = ActiveChild();
    // With no active child, the general help context of this window is shown.
    UserInteraction::Current().vdShowHelpTopic(child ? child->HelpContext() : kHelpContext);
}

void TMainMDIWindow::HelpContents()
{
    UserInteraction::Current().vdRunHelpCommand(HelpCommand::Contents);
}

void TMainMDIWindow::HelpGlossaryItemClick()
{
    UserInteraction::Current().vdShowHelpTopic(kGlossaryContext);
}

void TMainMDIWindow::HelpSearch()
{
    // The search is started with an empty key.
    UserInteraction::Current().vdRunHelpCommand(HelpCommand::PartialKey, QString());
}

void TMainMDIWindow::HelpHowToUse()
{
    UserInteraction::Current().vdRunHelpCommand(HelpCommand::HelpOnHelp);
}

void TMainMDIWindow::HelpTechnicalSupportItemClick()
{
    UserInteraction::Current().vdShowHelpTopic(kTechnicalSupportContext);
}

void TMainMDIWindow::HelpVeltrameHomePageItemClick()
{
    const WaitCursor hourglass;
    // The wait cursor lasts until the address has been handed to the user-interaction layer.
    UserInteraction::Current().vdOpenWebAddress(kHomePage);
}

void TMainMDIWindow::HelpAbout()
{
    // The about box is made once in the constructor and shown modally on each use.
    pAboutDialogBox->exec();
}

} // namespace Brosquin
