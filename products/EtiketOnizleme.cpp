#include "products/EtiketOnizleme.h"

#include "platform/MemTable.h"
#include "shell/Onizleme.h"

#include <memory>

namespace talvo::etiket {

IlerlemePenceresi::IlerlemePenceresi(QWidget* parent)
    : m_d(QStringLiteral("Etiketler hazırlanıyor..."), QStringLiteral("İptal"), 0, 0, parent)
{
    m_d.setObjectName(QStringLiteral("pgEtiket"));
    m_d.setWindowModality(Qt::WindowModal);
    m_d.setMinimumDuration(500);
}

Ilerleme IlerlemePenceresi::fn()
{
    return [this](int yapilan, int toplam) {
        m_d.setMaximum(toplam);
        m_d.setValue(yapilan);
        return !m_d.wasCanceled();
    };
}

Onizleyici& onizleyici()
{
    static Onizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

void onizle(QWidget* parent, const QString& dosya, const MemTable& veri,
            const QList<std::pair<QString, QString>>& metinler, const QString& modelKod)
{
    auto o = std::make_unique<TFOnizleme>(parent);
    o->Tip = QStringLiteral("Etiket");
    o->ModelKod = modelKod;
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), veri);
    for (const auto& [ad, metin] : metinler)
        o->frxReport1.setText(ad, metin);
    o->frxReport1.prepare();
    onizleyici()(*o);
}

} // namespace talvo::etiket
