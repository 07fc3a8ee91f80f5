#include "generator/windows/check_list.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/qt/qt_interaction.h"

namespace generator {

bool focus_moves_to_another_control(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

int CheckListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<size_t>(index.row());
    if (role == Qt::DisplayRole) {
        const std::string_view text = entries_[row];
        return entry_text_ == EntryText::FileNames ? platform::from_name(text)
                                                   : platform::from_local(text);
    }
    if (role == Qt::CheckStateRole) return checked_[row] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole) return false;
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
    checked_.resize(entries_.size(), 0);
    endResetModel();
}

void CheckListModel::set_checked(int row, bool checked) {
    const auto r = static_cast<size_t>(row);
    if (r >= checked_.size() || (checked_[r] != 0) == checked) return;
    checked_[r] = checked ? 1 : 0;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void CheckListModel::set_all_checked(std::vector<char> checked) {
    checked.resize(entries_.size(), 0);
    checked_ = std::move(checked);
    if (!entries_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

CheckList::CheckList(QWidget* parent) : QListView(parent), model_(new CheckListModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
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
    pending_top_ = -1;
    verticalScrollBar()->setValue(row);
}

void CheckList::updateGeometries() {
    QListView::updateGeometries();
    if (pending_top_ >= 0 && isVisible()) {
        const int row = pending_top_;
        pending_top_ = -1;
        verticalScrollBar()->setValue(row);
    }
}

void CheckList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // With no current entry there is no focus mark on an entry: the list shows it around all.
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CheckList::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    viewport()->update();
}

void CheckList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
    if (focus_moves_to_another_control(*event) && on_lost_focus) on_lost_focus();
}

}  // namespace generator
