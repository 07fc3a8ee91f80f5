// The generator's check-box lists: unsorted entries with check marks, a current entry (or none)
// and a top entry (the scroll position). Entries are single-byte texts held in a model, so lists
// of tens of thousands of lines fill and scroll at once. Window thread only.
#pragma once

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <functional>
#include <string>
#include <vector>

#include "generator/traffic/text_list.h"

namespace generator {

// True when the focus moves to another control of the program, false when another window or a
// menu takes it (which is not leaving the control).
bool focus_moves_to_another_control(const QFocusEvent& event);

// What a list's entries are: lines of the simulator's single-byte text, or names of files on
// disk (shown in the locale's encoding).
enum class EntryText { WindowsText, FileNames };

class CheckListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    void set_entry_text(EntryText kind) { entry_text_ = kind; }
    // A note on an entry (an airport's name and country), shown as its tool tip and beside it
    // where the list is wide enough; empty text for none.
    void set_notes(std::function<std::string(std::string_view entry)> note_of) {
        note_of_ = std::move(note_of);
    }
    static constexpr int kNoteRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces every entry; `checked` may be shorter than `entries` (the rest unchecked).
    void reset(TextList entries, std::vector<char> checked);
    const TextList& entries() const { return entries_; }
    const std::vector<char>& checked() const { return checked_; }
    void set_checked(int row, bool checked);
    // Sets every mark at once.
    void set_all_checked(std::vector<char> checked);

  private:
    TextList entries_;
    std::vector<char> checked_;
    EntryText entry_text_ = EntryText::WindowsText;
    std::function<std::string(std::string_view entry)> note_of_;
};

class CheckList : public QListView {
  public:
    explicit CheckList(QWidget* parent = nullptr);

    int count() const;
    void set_entry_text(EntryText kind) { model_->set_entry_text(kind); }
    void set_notes(std::function<std::string(std::string_view entry)> note_of);
    // Shows "N of M checked" under the entries, kept up to date.
    void show_count();
    const TextList& entries() const { return model_->entries(); }
    const std::vector<char>& checked() const { return model_->checked(); }
    std::string text(int row) const { return std::string(entries().at(static_cast<size_t>(row))); }
    bool is_checked(int row) const { return checked().at(static_cast<size_t>(row)) != 0; }

    void set_entries(TextList entries, std::vector<char> checked = {});
    void clear_entries() { set_entries({}, {}); }
    void set_checked(int row, bool checked) { model_->set_checked(row, checked); }
    void set_all_checked(std::vector<char> checked) { model_->set_all_checked(std::move(checked)); }

    // The current entry, or -1 for none; -1 clears it (and the highlight). A list that the
    // keyboard enters with none makes its top entry current.
    int current() const;
    void set_current(int row);

    // The first visible entry. Set while the list is hidden, it takes effect when shown; at
    // the end of the list it stops where the last entry is the last one visible.
    int top_entry() const;
    void set_top_entry(int row);

    // Runs when the focus moves from the list to another control of the program.
    std::function<void()> on_lost_focus;

  protected:
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

  private:
    void update_count();

    CheckListModel* model_;
    QLabel* count_ = nullptr;
    int pending_top_ = -1;
};

}  // namespace generator
