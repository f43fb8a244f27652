#pragma once
// What a report screen reads from a filter row: the edit's text or the list's ticked codes
// while the row's box is ticked, nothing otherwise.
#include "platform/CheckCombo.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace talvo {

inline std::optional<QString> isaretliMetin(const QCheckBox* kutu, const QLineEdit* e)
{
    return kutu->isChecked() ? std::optional<QString>(e->text()) : std::nullopt;
}

inline std::optional<QStringList> isaretliKodlar(const QCheckBox* kutu, const CheckCombo* c)
{
    return kutu->isChecked() ? std::optional<QStringList>(c->checkedCodes()) : std::nullopt;
}

} // namespace talvo
