// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/CharsetPictureAccessible.h"

#include "charset/CharsetLayout.h"
#include "charset/GlyphNames.h"
#include "engine/NameRules.h"
#include "picker/CharsetPicture.h"
#include "widgets/Translated.h"

#include <QCoreApplication>

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

namespace picker {

namespace {

// Row-major flat index shared by child(), the cell cache and announceFocusCell: with 16 columns,
// cell {column 3, row 2} gives 2 * 16 + 3 = 35.
int indexOf(charset::Cell cell) { return cell.row * charset::kColumns + cell.column; }

// One accessible cell, made by GlyphTableView::cellAt and owned by the QAccessible registry. It
// has no QObject of its own, so object() is null and parent() asks QAccessible for the picture's
// interface, the table. The QPointer turns null when the picture is destroyed, which makes isValid
// false and most methods return empty values.
class GlyphCell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
  GlyphCell(CharsetPicture *picture, charset::Cell cell) : picture_(picture), cell_(cell) {}

  bool isValid() const override { return !picture_.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return picture_ ? picture_->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(picture_.data()); }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }

  // Cells without a code give empty text of every kind. Name is the glyph's description;
  // Description is the code label, joined as "label. warning" with the current family's warning
  // when that warning is not empty.
  QString text(QAccessible::Text t) const override {
    const auto code = charset::CellCode(cell_.column, cell_.row);
    if (!code)
      return QString();
    if (t == QAccessible::Name)
      return QString::fromStdString(charset::glyphDescription(*code));
    if (t == QAccessible::Description) {
      const QString label = widgets::translated(charset::codeLabel(*code));
      const platform::Text warning = engine::glyphWarning(picture_->family(), *code);
      //: A glyph's code, then why a nick holding it cannot be saved.
      return warning.empty() ? label
                             : QCoreApplication::translate("picker", "%1. %2").arg(label, widgets::translated(warning));
    }
    return QString();
  }
  void setText(QAccessible::Text, const QString &) override {}

  // cellRect is in widget coordinates, but accessibility reports screen rectangles, so only the
  // top-left corner is mapped and the size is kept.
  QRect rect() const override {
    if (!picture_)
      return QRect();
    const QRect local = picture_->cellRect(cell_);
    return QRect(picture_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // A cell without a code is disabled and neither focusable nor selectable. A cell is focused only
  // when it is the focus cell and the picture itself holds keyboard focus.
  QAccessible::State state() const override {
    QAccessible::State s;
    const bool coded = charset::CellCode(cell_.column, cell_.row).has_value();
    s.disabled = !coded;
    s.focusable = coded;
    s.selectable = coded;
    s.selected = isSelected();
    s.focused = s.selected && picture_ && picture_->hasFocus();
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
  }

  // The focus cell is the table's one selected cell.
  bool isSelected() const override {
    return picture_ && picture_->focusCell().column == cell_.column && picture_->focusCell().row == cell_.row;
  }
  QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_.column; }
  int rowIndex() const override { return cell_.row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return parent(); }

  // A cell without a code offers no actions, matching its disabled state; a coded cell offers
  // press and set-focus.
  QStringList actionNames() const override {
    if (!charset::CellCode(cell_.column, cell_.row))
      return {};
    return {pressAction(), setFocusAction()};
  }
  // Press goes through activate, so it emits activated as Enter does; set-focus goes through
  // setFocusCell, which refuses cells without a code. Any other name is ignored.
  void doAction(const QString &name) override {
    if (!picture_)
      return;
    if (name == pressAction())
      picture_->activate(cell_);
    else if (name == setFocusAction())
      picture_->setFocusCell(cell_);
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  QPointer<CharsetPicture> picture_;
  charset::Cell cell_;
};

// The picture seen as a table. Cells are made lazily, registered with QAccessible, and cached by
// id in cells_, so the same cell always comes back as the same interface; the destructor deletes
// every cell that was registered.
class GlyphTableView : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit GlyphTableView(CharsetPicture *picture) : QAccessibleWidget(picture, QAccessible::Table) {}
  // An id of 0 marks a cell that was never made, so only registered cells are deleted, and each is
  // deleted once.
  ~GlyphTableView() override {
    for (QAccessible::Id id : cells_)
      if (id)
        QAccessible::deleteAccessibleInterface(id);
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface)
      return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Every cell counts as a child, coded or not; with 16 columns and 15 rows that makes 240
  // children.
  int childCount() const override { return charset::kColumns * charset::kRows; }
  // The inverse of indexOf: index 35 gives row 35 / 16 = 2 and column 35 % 16 = 3.
  QAccessibleInterface *child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    return cellAt(index / charset::kColumns, index % charset::kColumns);
  }
  // A cell's parent() fetches the picture's interface from QAccessible, so comparing pointers with
  // this shows whether the child belongs to this table. Its index is then rebuilt from its row and
  // column.
  int indexOfChild(const QAccessibleInterface *child) const override {
    if (!child || child->parent() != this)
      return -1;
    if (auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface())
      return indexOf({cell->columnIndex(), cell->rowIndex()});
    return -1;
  }
  // x and y are screen coordinates and are mapped back to the widget first. cellAt also returns
  // cells without a code, so those are found here as well.
  QAccessibleInterface *childAt(int x, int y) const override {
    const auto cell = picture()->cellAt(picture()->mapFromGlobal(QPoint(x, y)));
    return cell ? cellAt(cell->row, cell->column) : nullptr;
  }
  // There is no focus child while the picture lacks keyboard focus, even though the focus cell
  // stays selected.
  QAccessibleInterface *focusChild() const override {
    if (!picture()->hasFocus())
      return nullptr;
    return cellAt(picture()->focusCell().row, picture()->focusCell().column);
  }

  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  // Out-of-range rows and columns give null. The cache is mutable because this const method
  // creates and registers a cell on first request.
  QAccessibleInterface *cellAt(int row, int column) const override {
    if (row < 0 || row >= charset::kRows || column < 0 || column >= charset::kColumns)
      return nullptr;
    QAccessible::Id &id = cells_[static_cast<std::size_t>(indexOf({column, row}))];
    if (!id)
      id = QAccessible::registerAccessibleInterface(new GlyphCell(picture(), {column, row}));
    return QAccessible::accessibleInterface(id);
  }
  // The focus cell is always the one selected cell, matching selectedCells and
  // GlyphCell::isSelected.
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface *> selectedCells() const override {
    return {cellAt(picture()->focusCell().row, picture()->focusCell().column)};
  }
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return charset::kColumns; }
  int rowCount() const override { return charset::kRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
  // The widget is the CharsetPicture that the factory passed to the constructor, so the static
  // cast holds.
  CharsetPicture *picture() const { return static_cast<CharsetPicture *>(widget()); }

  // Zero-filled: 0 means no interface has been registered for that cell yet.
  mutable std::array<QAccessible::Id, charset::kColumns * charset::kRows> cells_{};
};

// Only an exact CharsetPicture class name, backed by a successful qobject_cast, gets the table
// view. A null return lets Qt try its other factories.
QAccessibleInterface *charsetPictureFactory(const QString &className, QObject *object) {
  if (className == QLatin1String(CharsetPicture::staticMetaObject.className()))
    if (auto *picture = qobject_cast<CharsetPicture *>(object))
      return new GlyphTableView(picture);
  return nullptr;
}

} // namespace

void installCharsetPictureAccessibility() {
  // A function-local static is initialised only once, so the factory is installed on the first
  // call alone, however many calls follow.
  static const bool installed = (QAccessible::installFactory(charsetPictureFactory), true);
  (void)installed;
}

// Nothing is sent while no assistive technology listens. The event's child is the flat index,
// which the table resolves through child(index).
void announceFocusCell(CharsetPicture *picture, charset::Cell cell) {
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent event(picture, QAccessible::Focus);
  event.setChild(indexOf(cell));
  QAccessible::updateAccessibility(&event);
}

} // namespace picker
