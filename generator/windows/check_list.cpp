/*
 * Implements the check-box list: a flat model holds the entry texts and a parallel vector of check
 * marks, and a list view over it adds a deferred scroll position, an optional note drawn beside
 * each entry, an optional "N of M checked" label under the rows and keyboard focus handling. The
 * view passes every change of entries and marks to the model, whose dataChanged and modelReset
 * signals repaint the rows and refresh the count label. A top entry set while the view is hidden
 * waits in pending_top_ and is applied in updateGeometries once the view is shown and laid out.
 */
#include "generator/windows/check_list.h"

#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/qt/qt_interaction.h"

namespace generator {

// Window activation and popup menus take the focus without the user leaving the list, so only
// other reasons count; focusOutEvent checks this before calling on_lost_focus.
bool focus_moves_to_another_control(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

int CheckListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent gets zero, so views
    // never look for children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    // The row check turns away indexes left over from before a reset shrank the entries.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<size_t>(index.row());
    if (role == Qt::DisplayRole) {
        const std::string_view text = entries_[row];
        return entry_text_ == EntryText::FileNames ? platform::from_name(text)
                                                   : platform::from_local(text);
    }
    if (role == Qt::CheckStateRole) return checked_[row] ? Qt::Checked : Qt::Unchecked;
    // The note is asked from note_of_ on every request, not stored; the tool tip and the
    // delegate's kNoteRole both read it, and an empty note gives an empty QVariant, so neither
    // shows anything.
    if ((role == Qt::ToolTipRole || role == kNoteRole) && note_of_) {
        const std::string note = note_of_(entries_[row]);
        if (!note.empty()) return platform::from_local(note);
    }
    return {};
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only check marks can be changed through the model; every other role is refused.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole) return false;
    // Compared with Qt::Checked, so a partly checked value counts as unchecked.
    set_checked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

void CheckListModel::reset(TextList entries, std::vector<char> checked) {
    beginResetModel();
    entries_ = std::move(entries);
    checked_ = std::move(checked);
    // Keeps checked_ exactly as long as entries_, which data and set_checked index by row: three
    // entries with marks {1} become {1,0,0}, and extra marks are cut off.
    checked_.resize(entries_.size(), 0);
    endResetModel();
}

void CheckListModel::set_checked(int row, bool checked) {
    const auto r = static_cast<size_t>(row);
    // Rows out of range are ignored, and an unchanged mark emits no dataChanged, so the view and
    // the count label are not refreshed for nothing.
    if (r >= checked_.size() || (checked_[r] != 0) == checked) return;
    checked_[r] = checked ? 1 : 0;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void CheckListModel::set_all_checked(std::vector<char> checked) {
    checked.resize(entries_.size(), 0);
    checked_ = std::move(checked);
    // One dataChanged covers every row from 0 to the last; an empty list emits nothing, since
    // index(-1) would be invalid.
    if (!entries_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

namespace {

// Draws an entry, and its note beside the text where the row has room for it.
class NoteDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QString note = index.data(CheckListModel::kNoteRole).toString();
        if (note.isEmpty()) return;
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const QFontMetrics metrics(item.font);
        // The note begins four spaces' width after the entry's text, inside the text rectangle.
        const int start = metrics.horizontalAdvance(item.text) + metrics.horizontalAdvance("    ");
        const int room = text.width() - start;
        // The note is left out unless at least six "M" widths remain, so it is never squeezed to a
        // few letters; a longer note is elided at the right.
        if (room < metrics.horizontalAdvance("MMMMMM")) return;
        painter->save();
        painter->setPen(item.palette.color((item.state & QStyle::State_Selected)
                                               ? QPalette::HighlightedText
                                               : QPalette::PlaceholderText));
        painter->drawText(text.adjusted(start, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(note, Qt::ElideRight, room));
        painter->restore();
    }
};

}  // namespace

CheckList::CheckList(QWidget* parent) : QListView(parent), model_(new CheckListModel(this)) {
    setModel(model_);
    // Uniform sizes let the view skip measuring each row, which keeps very long lists quick.
    setUniformItemSizes(true);
    // Scrolling by whole items makes the scroll value the index of the top row, which top_entry
    // and set_top_entry rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int CheckList::count() const {
    return model_->rowCount();
}

void CheckList::set_entries(TextList entries, std::vector<char> checked) {
    model_->reset(std::move(entries), std::move(checked));
    // New entries start scrolled to the top; while hidden this only sets pending_top_.
    set_top_entry(0);
}

int CheckList::current() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void CheckList::set_current(int row) {
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(model_->index(row));
}

int CheckList::top_entry() const {
    // A waiting position is reported clamped to the last row (0 when empty): pending 50 with 20
    // entries reads 19.
    if (pending_top_ >= 0) return std::min(pending_top_, std::max(count() - 1, 0));
    return verticalScrollBar()->value();
}

void CheckList::set_top_entry(int row) {
    if (!isVisible()) {
        pending_top_ = std::max(row, 0);
        return;
    }
    // With one row per scroll step, the scroll value is the first visible row.
    executeDelayedItemsLayout();
    // Cleared so that updateGeometries does not later apply an older waiting value over this one.
    pending_top_ = -1;
    // setValue clamps to the scroll range, so a row past the end stops at the last position.
    verticalScrollBar()->setValue(row);
}

void CheckList::updateGeometries() {
    QListView::updateGeometries();
    // Applies a position stored while hidden once the view is shown and its scroll range is laid
    // out; cleared first so it applies only once.
    if (pending_top_ >= 0 && isVisible()) {
        const int row = pending_top_;
        pending_top_ = -1;
        verticalScrollBar()->setValue(row);
    }
}

void CheckList::set_notes(std::function<std::string(std::string_view entry)> note_of) {
    model_->set_notes(std::move(note_of));
    setItemDelegate(new NoteDelegate(this));
    viewport()->update();
}

void CheckList::show_count() {
    // The label is made once; later calls return here, so the signal connections are not doubled.
    if (count_ != nullptr) return;
    count_ = new QLabel(this);
    count_->setObjectName(objectName() + "_count");
    count_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    count_->setIndent(3);
    count_->setAutoFillBackground(true);
    // Reserves one line of text plus 2 pixels under the rows, where resizeEvent places the label.
    setViewportMargins(0, 0, 0, fontMetrics().height() + 2);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { update_count(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { update_count(); });
    update_count();
}

void CheckList::update_count() {
    if (count_ == nullptr) return;
    const auto& marks = checked();
    // Counts marks equal to 1, the value set_checked stores: marks {1,0,1} read "2 of 3 checked".
    const auto chosen = std::count(marks.begin(), marks.end(), 1);
    count_->setText(QString("%1 of %2 checked").arg(chosen).arg(count()));
}

void CheckList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    if (count_ == nullptr) return;
    const QRect entries = viewport()->geometry();
    count_->setGeometry(entries.left(), entries.bottom() + 1, entries.width(),
                        fontMetrics().height() + 2);
}

void CheckList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // With no current entry there is no focus mark on an entry: the list shows it around all.
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Inset by one pixel so the frame is not clipped at the viewport's edge.
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CheckList::focusInEvent(QFocusEvent* event) {
    // Entered from the keyboard with no current entry, the caret goes to the entry the user
    // sees at the top (where the search scrolled to), so that Space ticks that entry and the
    // arrow keys move from there; a click picks its own entry.
    if (current() < 0 && count() > 0 && event->reason() != Qt::MouseFocusReason) {
        // top_entry is used rather than the scroll bar, so a position still waiting to be applied
        // counts.
        const int top = top_entry();
        setCurrentIndex(model_->index(top));
        // Sets the top again so the view stays where the user saw it even if making the entry
        // current scrolled it.
        set_top_entry(top);
    }
    QListView::focusInEvent(event);
    // Repaints so the frame around the whole list, drawn by paintEvent, follows the focus.
    viewport()->update();
}

void CheckList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
    if (focus_moves_to_another_control(*event) && on_lost_focus) on_lost_focus();
}

}  // namespace generator
