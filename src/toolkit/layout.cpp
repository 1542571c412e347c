/*
 * Turns nested Item descriptions into Qt layouts. Row, Column and Grid return a layout that no
 * widget owns yet; it must end up in Fill, directly or inside another layout, and Qt then makes
 * the controls children of the container. Group and Frame call Fill on a new box and return that
 * box as an Item, so boxes can be nested in turn.
 */
#include "toolkit/layout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>

namespace ondrax {
namespace {

constexpr int kSpacing = 4;
constexpr int kMargin = 5;

// Qt's layouts and widgets are made with new and without a parent, as ownership passes to the
// container when the outermost layout is installed.
QBoxLayout* Box(QBoxLayout::Direction direction, Items items) {
  auto* box = new QBoxLayout(direction);
  box->setSpacing(kSpacing);
  for (const Item& item : items) {
    if (item.label != nullptr && direction == QBoxLayout::TopToBottom) {
      // In a column a labelled field becomes a small row of its own, with the label on the left.
      // The inner call runs left to right, so it does not come back to this branch.
      box->addLayout(Box(QBoxLayout::LeftToRight, {item}));
    } else if (item.widget != nullptr) {
      if (item.label != nullptr) box->addWidget(item.label);
      box->addWidget(item.widget);
    } else if (item.layout != nullptr) {
      box->addLayout(item.layout);
    } else {
      box->addStretch(1);
    }
  }
  return box;
}

// A cell is two columns: one for a label and one for its field. Anything else takes both.
void AddCell(QGridLayout& grid, int row, int column, const Item& item) {
  if (item.label != nullptr) {
    grid.addWidget(item.label, row, column, Qt::AlignRight);
    grid.addWidget(item.widget, row, column + 1);
  } else if (item.widget != nullptr) {
    grid.addWidget(item.widget, row, column, 1, 2);
  } else if (item.layout != nullptr) {
    grid.addLayout(item.layout, row, column, 1, 2);
  }
}

}  // namespace

Item Row(Items items) { return Item(Box(QBoxLayout::LeftToRight, items)); }

Item Column(Items items) { return Item(Box(QBoxLayout::TopToBottom, items)); }

Item Grid(std::initializer_list<Items> rows) {
  auto* grid = new QGridLayout;
  grid->setSpacing(kSpacing);
  for (int row = 0; const Items& cells : rows) {
    for (int column = 0; const Item& cell : cells) {
      AddCell(*grid, row, column, cell);
      // Advances even past an empty item, which adds nothing to the grid, so later cells stay in
      // line: the third cell of a row begins at column 4.
      column += 2;
    }
    ++row;
  }
  return Item(grid);
}

Item Group(const Item& content) {
  auto* group = new QFrame;
  group->setFrameShape(QFrame::StyledPanel);
  Fill(*group, content);
  return *group;
}

Item Frame(const char* name, const char* caption, const Item& content) {
  if (*caption == '\0') {  // A group box would keep an empty line for it.
    const Item group = Group(content);
    group.widget->setObjectName(name);
    return group;
  }
  auto* frame = new QGroupBox(caption);
  frame->setObjectName(name);
  Fill(*frame, content);
  return *frame;
}

Item Separator(const char* name) {
  auto* line = new QFrame;
  line->setObjectName(name);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return *line;
}

void Fill(QWidget& container, const Item& content) {
  // A lone control is wrapped in a row first, since a container needs a layout to install. Margins
  // are set here and not in Box, so rows and columns nested inside add none of their own through
  // this code.
  QLayout* const layout = content.layout != nullptr ? content.layout : Row({content}).layout;
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  container.setLayout(layout);
}

}  // namespace ondrax
