#include "app/PlanListView.h"

#include "app/ListSamplingPlansWindow.h"

#include <QDropEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <cmath>

namespace Brosquin
{

namespace
{

// A number is drawn up to this much narrower than its font draws it where that makes it stand
// whole in its cell.
constexpr double kNarrowest = 0.8;

// How the text of a cell of the given width is laid out: the width it is laid out in, the cell's
// own or, for a number that stands whole only when narrowed, the least wider one that holds it,
// drawn narrowed onto the cell; and whether it is cut short even so.
struct CellText
{
    int width;
    bool cut;
};

CellText LayOut(const QWidget& view, const QFont& font, const QModelIndex& index, int cellWidth)
{
    // The room the style leaves a cell's text, within a margin on either side. Measured to the
    // fraction of a pixel, as the style measures it when it cuts the text short.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const double room = cellWidth - 2 * margin;
    const double text = QFontMetricsF(font).horizontalAdvance(index.data().toString());
    if (text <= room)
        return {cellWidth, false};
    const int column = index.column();
    if ((column == TListSamplingPlansWindow::AQLColumn ||
         column == TListSamplingPlansWindow::LTPDColumn ||
         column == TListSamplingPlansWindow::AOQLColumn) &&
        room > 0.0)
    {
        // wider - 2 margin >= text, as wider >= cellWidth text / room and text > room.
        const double wider = std::ceil(cellWidth * text / room);
        if (wider * kNarrowest <= cellWidth)
            return {static_cast<int>(wider), false};
    }
    return {cellWidth, true};
}

// Centres the text of every cell but the check boxes, and draws a number narrowed where that makes
// it stand whole. Set here once rather than on each item, where it would cost every row of a large
// session a role of its own.
class CentredTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int cell = option.rect.width();
        const int width =
            option.widget ? LayOut(*option.widget, option.font, index, cell).width : cell;
        if (width == cell)
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The whole cell, its background and focus frame with the text, laid out wider and
        // narrowed onto the cell.
        QStyleOptionViewItem wider(option);
        wider.rect.setWidth(width);
        painter->save();
        painter->translate(option.rect.left(), 0);
        painter->scale(static_cast<double>(cell) / width, 1.0);
        painter->translate(-option.rect.left(), 0);
        QStyledItemDelegate::paint(painter, wider, index);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.flags().testFlag(Qt::ItemIsUserCheckable))
            option->displayAlignment = Qt::AlignCenter;
    }
};

// The form's font, 8 points at 96 pixels per inch, in a narrow face. At the columns' first widths
// every AQL and LTPD text of five significant digits then stands whole in its 75 pixels, the
// widest, 13 characters, in 63, an AOQL of up to 11 characters in its 60, and one of 12 or 13,
// 57.7 and 62.7 pixels at the widest, narrowed to 91 and 84 % of its width. In pixels, as the
// widths are, whatever the screen's resolution.
QFont GridFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    font.setPixelSize(11);
    return font;
}

} // namespace

PlanListView::PlanListView(TListSamplingPlansWindow& listWindow, QWidget* parent)
    : QTableWidget(parent), window(listWindow)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    setItemDelegate(new CentredTextDelegate(this));
    setFont(GridFont());
}

bool PlanListView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableWidget::viewportEvent(event);
    const auto* help = static_cast<const QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect cell = visualRect(index);
    if (LayOut(*this, font(), index, cell.width()).cut)
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), cell);
    else
        QToolTip::hideText();
    return true;
}

void PlanListView::startDrag(Qt::DropActions supportedActions)
{
    window.OnStartDrag();
    QTableWidget::startDrag(supportedActions);
    window.OnEndDrag();
}

void PlanListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (window.OnDragOver())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PlanListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (window.OnDragOver())
    {
        QTableWidget::dragMoveEvent(event);
        event->acceptProposedAction();
    }
    else
    {
        event->ignore();
    }
}

void PlanListView::dropEvent(QDropEvent* event)
{
    // The rows are rebuilt from the session, never moved by the view itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    if (window.OnDragOver())
        window.OnDragDrop(rowAt(event->position().toPoint().y()));
}

} // namespace Brosquin
