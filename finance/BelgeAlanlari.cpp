#include "finance/BelgeAlanlari.h"

#include "shell/BaseForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

QLineEdit* belgeEdit(QWidget* parent, const char* name, int tag)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (tag)
        setTag(e, tag);
    return e;
}

QComboBox* belgeListe(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

std::optional<qint64> gezHedefi(const QList<qint64>& nolar, int yon, const QString& gosterilen)
{
    if (nolar.isEmpty())
        return std::nullopt;
    if (yon == 0)
        return nolar.first();
    if (yon == 3)
        return nolar.last();
    bool ok = false;
    const qint64 simdiki = gosterilen.trimmed().toLongLong(&ok);
    const qsizetype i = ok ? nolar.indexOf(simdiki) : -1;
    if (i < 0)
        return std::nullopt;
    return nolar.at(yon == 1 ? qMax<qsizetype>(0, i - 1) : qMin<qsizetype>(nolar.size() - 1, i + 1));
}

} // namespace talvo
