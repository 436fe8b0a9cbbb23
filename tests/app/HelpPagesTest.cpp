/*
 * Checks the bundled help pages in the resource folder. Each help context number the program uses
 * must have a page named after it with a title and some text, and every link in any page must name
 * a file in the folder. The glossary page must answer searches for the sampling terms. The
 * captions of the plan summary table and the Z1.4 option texts must appear on their windows'
 * pages. A last test opens the help window, saves two screenshots and compares how much link
 * colour each shows.
 */
#include "platform/HelpIndex.h"
#include "platform/HelpWindow.h"
#include "plans/DefectivesSingleSamplingPlan.h"
#include "plans/SamplingPlanDefinitions.h"
#include "plans/SamplingPlanEvaluationList.h"
#include "plans/SamplingPlanSession.h"
#include "standards/Z14Tables.h"
#include "tests/support/Pixels.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>

namespace Brosquin
{
namespace
{

const QString kHelpFolder = QStringLiteral(":/help");

TEST(HelpPages, EveryHelpContextOfTheProgramHasATitledTopic)
{
    const QList<int> contexts = {1,   20,  30,  600, 601, 602, 603, 604, 605, 606, 607, 608, 609,
                                 31,  32,  33,  40,  50,  51,  60,  61,  62,  70,  91,  100, 502,
                                 401, 402, 403, 405, 406, 407, 421, 422, 423, 425, 441, 442, 443};
    const HelpIndex index(kHelpFolder);
    for (int context : contexts)
    {
        const QString fileName = QString::number(context) + QStringLiteral(".html");
        const auto page = std::find_if(index.Pages().begin(), index.Pages().end(),
                                       [&](const HelpPage& p) { return p.fileName == fileName; });
        // ASSERT rather than EXPECT, because the next lines dereference the iterator, which would
        // be the end iterator for a missing page.
        ASSERT_NE(page, index.Pages().end()) << context;
        EXPECT_FALSE(page->title.isEmpty()) << context;
        EXPECT_GT(page->text.size(), 100) << context;
    }
    EXPECT_TRUE(QFile::exists(kHelpFolder + "/contents.html"));
    EXPECT_TRUE(QFile::exists(kHelpFolder + "/usinghelp.html"));
}

TEST(HelpPages, LinksLeadToPagesThatExist)
{
    // The capture stops at a quote or '#', so "100.html#aql" is checked as "100.html", and a link
    // of only an anchor such as "#aql" does not match at all.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    const QDir folder(kHelpFolder);
    for (const QString& fileName : folder.entryList({QStringLiteral("*.html")}))
    {
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(folder.exists(match.captured(1)))
                << fileName.toStdString() << " -> " << match.captured(1).toStdString();
    }
}

TEST(HelpPages, TheGlossaryDefinesTheTermsOfSampling)
{
    const HelpIndex index(kHelpFolder);
    for (const char* term : {"AQL", "LTPD", "LQ", "RQL", "UQL", "OC curve", "ASN", "AOQ", "AOQL",
                             "Curtailed inspection", "Lot size", "Acceptance number"})
    {
        // Other pages may match the term as well; the test only needs the glossary page among the
        // results.
        const QList<HelpPage> found = index.Search(QLatin1String(term));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [](const HelpPage& p) { return p.fileName == "100.html"; }))
            << term;
    }
}

// The captions the program shows for the protection of a plan and for the inspection options of
// the Z1.4 dialogs, taken from the program itself, are each explained on the page of their window.
TEST(HelpPages, ThePagesExplainTheSummaryColumnsAndTheZ14Options)
{
    const HelpIndex index(kHelpFolder);
    // Returns an empty string for an unknown page, so the contains checks below fail instead of
    // the lookup crashing.
    const auto text = [&](const QString& fileName)
    {
        for (const HelpPage& page : index.Pages())
            if (page.fileName == fileName)
                return page.text;
        return QString();
    };

    // The definitions are reset before the table is built, so the captions come from the reset
    // definitions and not from any set earlier in the process.
    SamplingPlanDefinitions::vdReset();
    SamplingPlanSession session;
    auto plan = std::make_unique<DefectivesSingleSamplingPlan>();
    plan->vdDescribe("50", "1", 0, false, "");
    session.vdAddPlan(std::move(plan));
    String table;
    SamplingPlanEvaluationList(session, {1}).GetPlansTableText(table);
    // The third line of the table text is split on tabs as the header row; with fewer lines
    // value(2) gives an empty string, indexOf then gives -1 and the ASSERT below fails.
    const QStringList headers = QString::fromLatin1(table.Text()).split('\n').value(2).split('\t');
    const qsizetype protection = headers.indexOf(QStringLiteral("Protection"));
    ASSERT_GT(protection, 0);
    // Every caption from Protection to the last column must appear on the page of the plan list.
    for (const QString& header : headers.mid(protection))
        EXPECT_TRUE(text("30.html").contains(header)) << header.toStdString();

    // The option texts form a null-terminated array; each one must appear on both Z1.4 pages.
    for (const char* const* option = Z14OptionTexts; *option != nullptr; ++option)
        for (const char* page : {"405.html", "425.html"})
            EXPECT_TRUE(text(page).contains(QLatin1String(*option))) << page << ": " << *option;
}

TEST(HelpPages, Screenshot)
{
    HelpWindow window(kHelpFolder);
    window.vdShowTopic(100);
    window.show();
    const QImage glossary = window.grab().toImage();
    EXPECT_TRUE(glossary.save(QStringLiteral(VELTRAME_ARTIFACT_DIR "/help-glossary.png")));
    EXPECT_TRUE(window.Browser()->toPlainText().startsWith(QStringLiteral("Glossary")));
    window.vdShowSearch(QStringLiteral("curtailing"));
    const QImage search = window.grab().toImage();
    EXPECT_TRUE(search.save(QStringLiteral(VELTRAME_ARTIFACT_DIR "/help-search.png")));
    EXPECT_TRUE(window.Browser()->toPlainText().startsWith(QStringLiteral("Search for Help On")));
    // The glossary shows one link, the search a list of ten topics, all in the link colour.
    const QColor link = window.Browser()->palette().color(QPalette::Link);
    EXPECT_GT(PixelsOf(glossary, link), 20);
    // With 25 link-coloured pixels in the glossary shot, the search shot needs more than 250.
    EXPECT_GT(PixelsOf(search, link), 10 * PixelsOf(glossary, link));
}

} // namespace
} // namespace Brosquin
