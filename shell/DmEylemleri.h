#pragma once
// Data-module services that menu entries run by name (Screens::runAction), with the
// progress and the opening of the result that the data module leaves to the shell.
#include <QString>
#include <functional>

namespace talvo {

void registerDmActions();

// How a written file is opened with the desktop's program; tests replace it.
std::function<void(const QString& path)>& dmDosyaAcici();

} // namespace talvo
