// The "Graph Options" dialog Graf_Opt. Controls carry the dialog's control names as object names
// (arrays as "Graf_Style_Opt(0)"), so tests and tools can drive it; the series builders are
// graphs/core/builders.h.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "graphs/core/plot_data.h"
#include "graphs/core/builders.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace platform {
class FlexGrid;
}

namespace charvo1 {

class GrafOpt : public QDialog {
  Q_OBJECT
 public:
  // The contour level dialogs: "Contour Levels" (returns after storing ContourLevelsAccepted) and
  // "Concentration" (edits the value text).
  using RangeDialog = std::function<int(QWidget*, Charvo1State&)>;
  using ValueDialog = std::function<int(QWidget*, Charvo1State&, std::string&)>;

  GrafOpt(Charvo1State& state, QWidget* parent = nullptr);

  // The modal show on a fresh copy of the window's state: Load on the first show, Activate on
  // every show. Returns -1 when OK built a graph into the window's state, else 0.
  int Run();

  void SetLevelDialogs(RangeDialog range, ValueDialog value);
  // The warning OK shows when more than ten contour levels are picked.
  void SetTooManyLevelsText(const std::string& text) { tooManyLevelsText_ = text; }

  // The surface style of the chart-kit program: a fourth graph type "Surface Plot" beside Contour
  // Plot, offered exactly when it is. Choosing it chooses the contour style at one time: "Constant
  // Concentration" and the level list are withdrawn (a surface-water file keeps its contour
  // choices). Call once, before the first Run.
  void OfferSurfaceStyle();
  // After an OK: the surface style was the one chosen.
  bool SurfaceStyleChosen() const;
  // The contour type chosen: "Constant Time" (else "Constant Concentration").
  bool ConstantTimeChosen() const;

  // Public members used by other parts of the program.
  void InitializeNewGraph();
  void ClearGrid();

  // Runs the OK action (also run by double clicks and the automatic OK).
  void OkClick();
  void CancelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override { CancelClick(); }

 private:
  void Build();
  QGroupBox* BuildTypePanel(QWidget* Main_Panel);
  QGroupBox* BuildPointFrame(QWidget* Main_Panel);
  QGroupBox* BuildContourFrame(QWidget* Main_Panel);
  QGroupBox* BuildLevelSelection();
  QGroupBox* BuildTimeSelection();
  QHBoxLayout* BuildButtons(QWidget* Main_Panel);
  QStatusBar* BuildStatusBar();
  void ConnectContourLists();
  void AddHints(QWidget* Main_Panel);
  void Load();
  void Activate();
  void SetUpFor1DData();
  void SetUpFor2DData();
  void SetUpFor3DData();

  void SelectStyle(int index);      // sets the option and raises its click
  void SelectDirection(int index);
  void SelectPlane(int index);
  void SelectContourKind(int index);
  void StyleClick(int index);
  void SurfaceStyleClick();
  void OtherStyleClick(int index);
  void ApplySurfaceWaterGraphStyle(int index);
  // The steps of a style click: the frames, grid and lists each style offers.
  bool OtherStylesClear(int index) const;
  void ShowBreakthroughStyle();
  void ShowProfileStyle();
  void ShowContourStyle();
  void ShowSurfaceBreakthroughStyle();
  void ShowSurfaceProfileStyle();
  void ShowSurfaceContourStyle();
  void OfferDefaultLevels(bool tenths);  // both level lists and the constant-concentration label
  void OfferOnlyTheXYPlane();
  void OfferSteadyStateTime();
  void SelectFirstAndLastTimes();
  static void FillLevelList(QListWidget* list, const std::vector<std::string>& levels, bool selectFirstTen);
  void DirectionClick(int index);
  void PlaneClick(int index);
  void ContourKindClick(int index, bool value);
  void ApplyPlaneRule(bool styleSwitch);

  void LayoutPointGrid();
  void ShowGridHeading();  // the column header shows the grid's heading row
  void TakeCurveCount();
  void SuggestCurveCount();
  void SuggestSurfaceWaterCurveCount();
  void ListClick(int column, QListWidgetItem* item);
  bool IsValueInGridColumn(const std::string& value) const;
  void ScrollGridToRow(int visibleRows, int row, int column);
  void FixedChoice();
  void FillList(QListWidget* list, const Array1<double>& values, int count);

  void RebuildLevelList();
  void LevelButtonClick();
  void LevelEdit(QListWidget* list);

  GraphChoice Choice() const;
  void Hint(QWidget* widget, std::function<std::string()> text);
  void Hint(QWidget* widget, const std::string& text);

  bool Style(int i) const;
  bool Direction(int i) const;
  bool SteadyGaussian() const;
  bool SurfaceWater() const;

  // The window's state, and the copy the dialog works on while it is shown: what the controls
  // and the level dialogs set goes into the copy, which replaces the window's state only when OK
  // builds the graph. Cancel, a close or a refused OK leave the window's state as it was.
  Charvo1State& live_;
  Charvo1State s_;
  bool loaded_ = false;
  int RequestedCurveCount = 0;
  RangeDialog rangeDialog_;
  ValueDialog valueDialog_;
  std::string tooManyLevelsText_ = kTooManyLevelsText;

  std::array<QRadioButton*, 3> Graf_Style_Opt{};
  QRadioButton* surfaceStyle_ = nullptr;  // OfferSurfaceStyle
  std::array<QRadioButton*, 3> NPType{};
  std::array<QRadioButton*, 2> concentrationTypeOpt{};
  std::array<QRadioButton*, 3> CP_Plane_Opt{};
  std::map<int, QLabel*> CP_Label;
  QGroupBox *Type_Panel = nullptr, *Break_Thru_Frame = nullptr, *CXYZFrame = nullptr, *BT_Num_Panel = nullptr;
  QLabel* BT_Num_Caption = nullptr;
  QLineEdit* BT_Num_TextBox = nullptr;
  QGroupBox *BT_XList_Frame = nullptr, *BT_YList_Frame = nullptr, *BT_ZList_frame = nullptr, *Grid_Panel = nullptr;
  QListWidget *BT_X_List = nullptr, *BT_Y_List = nullptr, *BT_Z_List = nullptr;
  platform::FlexGrid* BT_Grid = nullptr;
  QCheckBox* ScrollCheck = nullptr;
  QGroupBox *CP_Frame = nullptr, *Frame3D1 = nullptr, *CP_Select_Frame = nullptr, *CP_SV_Frame = nullptr,
            *CP_CV_Frame = nullptr;
  QGroupBox *CP_Coor_Panel = nullptr, *CP_Time_Panel = nullptr, *cp_concCoor_Panel = nullptr, *cp_conc_Panel = nullptr;
  QLabel *CP_Coor_Caption = nullptr, *cp_concCoor_Caption = nullptr;
  QGroupBox *CP_Coor_Frame = nullptr, *cp_Concentration_Frame = nullptr, *CP_Time_Frame = nullptr;
  QGroupBox *cp_concCoor_Frame = nullptr, *cp_conc_Frame = nullptr, *cp_concTimeFrame = nullptr;
  QListWidget *CP_Coor_List = nullptr, *CP_C_List = nullptr, *CP_Time_List = nullptr;
  QListWidget *cp_concCoor_List = nullptr, *CP_concentration_list = nullptr, *cp_concTime_list = nullptr;
  QPushButton *cmdConcLevel = nullptr, *cmdConcLevel1 = nullptr, *Ok = nullptr, *Cancel = nullptr;
  QStatusBar* HelpPanel = nullptr;
  QLabel* HelpText = nullptr;
  std::map<QObject*, std::function<std::string()>> hints_;
};

}  // namespace charvo1
