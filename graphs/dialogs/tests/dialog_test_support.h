// Shared fixture of the dialog tests: a graph model with its start values and scripted boxes and
// common dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <clocale>
#include <cstdlib>
#include <string>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/plot_data.h"
#include "base/testing/comma_locale.h"
#include "platform/testing/scripted.h"

namespace charvo1::testing {

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    InitColorTable(state.Graph);
    SetDefaultGraphAttributes(state.Graph);
  }
  Charvo1State state;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs commonDialogs;
};

using frame::testing::CommaLocale;

}  // namespace charvo1::testing
