// Checks of a shown grid's layout: headings whole in their sections, columns across the width.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <string>

#include "platform/datagrid.h"

namespace phrea::ui::testing {

// Every heading, wrapped at its blanks, fits its section and the header's height; the columns span
// the grid's width.
inline void ExpectHeadingsWhole(QTableView* grid, const std::string& name) {
  SCOPED_TRACE(name);
  QHeaderView* header = grid->horizontalHeader();
  const QFontMetrics metrics(header->font());
  int total = 0;
  for (int c = 0; c < header->count(); ++c) {
    const QString caption = grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int width = header->sectionSize(c) - 8;  // the section's margins
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignCenter, caption);
    EXPECT_LE(needed.width(), width) << caption.toStdString();
    EXPECT_LE(needed.height(), header->height() - 4) << caption.toStdString();
    total += header->sectionSize(c);
  }
  EXPECT_GE(total, grid->viewport()->width() - 2);
}

}  // namespace phrea::ui::testing
