#pragma once

#include <QLayout>
#include <QWidget>
#include <initializer_list>

#include "toolkit/widgets.h"

// Describes a window's layout as one expression. The tab order is the order of the description.

namespace ondrax {

// A control with its label, a nested layout, or nothing: room that takes up the slack.
struct Item {
  Item() = default;
  Item(QWidget& control) : widget(&control) {}
  Item(Field& field) : label(field.label()), widget(&field) {}
  explicit Item(QLayout* nested) : layout(nested) {}

  QLabel* label = nullptr;
  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
};

inline const Item kSlack;

using Items = std::initializer_list<Item>;

Item Row(Items items);
Item Column(Items items);

// Rows of cells, in which the labels and the fields line up.
Item Grid(std::initializer_list<Items> rows);

// A box round controls that belong together.
Item Group(const Item& content);

// A named box, with or without a caption. Its option buttons exclude one another.
Item Frame(const char* name, const char* caption, const Item& content);

// A horizontal rule.
Item Separator(const char* name);

// Makes `content` the layout of `container`.
void Fill(QWidget& container, const Item& content);

}  // namespace ondrax
