#pragma once

#include <QTableWidget>

namespace Brosquin
{

class TListSamplingPlansWindow;

// The table of the plan list window. A row dragged within it is dropped on another row to move
// that plan there; drags from anywhere else are refused. The window decides what a drop does.
// Its cells are in the form's small font, for which the columns' first widths were sized; a number
// a little too wide for its cell is drawn narrowed to stand whole, and a cell too narrow for its
// text even so shows the whole text as its tool tip.
class PlanListView : public QTableWidget
{
    Q_OBJECT

public:
    PlanListView(TListSamplingPlansWindow& window, QWidget* parent);

protected:
    bool viewportEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TListSamplingPlansWindow& window;
};

} // namespace Brosquin
