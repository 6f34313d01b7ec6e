// The routines that act on a model given by its key: change marks, sizing its arrays, clearing it,
// moving its Monte Carlo set, and the bodies that each model plugs in (records, data-file body,
// Monte Carlo transfer).
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "air/core/airstate.h"
#include "base/message.h"

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air {

// What a model adds to the frame. Every member may be empty (the model then has nothing of it).
struct ModelBody {
  // The model's body of its data file, at the position its kind gives.
  std::function<void(frame::TextFileWriter&)> Write;
  std::function<void(frame::TextFileReader&)> Read;
  // The Jury results section after the chemical blocks of a groundwater-mode Jury file.
  std::function<void(frame::TextFileWriter&)> WriteResults;
  std::function<void(frame::TextFileReader&)> ReadResults;
  // Resize the per-chemical records to n, keeping those that remain.
  std::function<void(int n)> Dimension;
  // Discard the records and result arrays.
  std::function<void()> Clear;
  // A copy of everything Read changes; calling the result puts it back.
  std::function<std::function<void()>()> Snapshot;
  // Store <-> working set; when empty the frame's own transfer of the model's store is used.
  std::function<void(bool toWorkingSet)> TransferMonteCarlo;
};

// A Snapshot of the data each accessor returns (a function answering a reference): the copies are
// taken when it is called and put back, in the same order, by the function it answers.
template <typename... Accessor>
std::function<std::function<void()>()> SnapshotOf(Accessor... accessor) {
  return [=] {
    auto saved = std::make_tuple(accessor()...);
    return std::function<void()>([=] { std::apply([&](const auto&... copy) { ((accessor() = copy), ...); }, saved); });
  };
}

void RegisterModelBody(Model model, ModelBody body);
const ModelBody& BodyOf(Model model);
// Forgets every registered body (tests).
void ClearModelBodies();

// Sets the model's changed flag; a text that is none of the keys is ignored.
void SetModelChanged(const std::string& modelKey, bool changed);

// Resizes SelectedChemicals, the model's records and (emission models) its Monte Carlo store to n
// chemicals; sets its open flag. False (after the reporter) when the sizing failed.
bool DimensionModelArrays(const std::string& modelKey, int n);

// Discards the model's data after asking (through ask) when it holds unsaved changes. False when the
// user kept them or the key is none of the nine.
bool ClearAirModelData(const std::string& modelKey, const frame::Ask& ask);

void SaveMonteCarloStore(const std::string& modelKey);
void LoadMonteCarloStore(const std::string& modelKey);

// The transfer between a model's store and the working set: the one set with SetMonteCarloTransfer,
// else the body's TransferMonteCarlo, else MoveMonteCarloStore.
void TransferMonteCarloStore(Model model, bool toWorkingSet);
// The plain move: chemicals 1..ChemicalCount, variables and terms from 1.
void MoveMonteCarloStore(Model model, bool toWorkingSet);
// Plugs the model's own transfer (an empty function restores the default). Kept apart from the
// model bodies, so registering a body later does not drop it.
void SetMonteCarloTransfer(Model model, std::function<void(bool toWorkingSet)> transfer);
inline void TransferMonteCarloBox(bool toWorkingSet) { TransferMonteCarloStore(Model::Box, toWorkingSet); }

// The air program's answers to the Monte Carlo window: the landfill-age check, air.plt/phrea.plt
// and CurrentModelState. Installed by InstallAirMonteCarloProgram. The landfill-age refusal is told
// through tell.
bool CheckMonteCarloModel(const frame::Ask& tell);
void InstallAirMonteCarloProgram();
// Where CheckMonteCarloModel reads the landfill's time since closure (its input text); unset, it
// reads Air().LandfillTimeSinceClosure.
void SetLandfillTimeSinceClosureSource(std::function<std::string()> source);

}  // namespace air
