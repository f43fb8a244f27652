#include "store_terminal/UretimdenMalGiris.h"

#include "platform/Database.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/BelgeAilesi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/IstasyonSecim.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace kaspo {

namespace {

const TerminalBelgeTuru& umgTuru()
{
    const TerminalBelgeTuru* t = terminalBelgeTuru(QStringLiteral("kaspo::TFUretimdenMalGiris"));
    Q_ASSERT(t);
    return *t;
}

} // namespace

TFUretimdenMalGiris::TFUretimdenMalGiris(QWidget* parent) : TFTerminalBelgesi(umgTuru(), parent)
{
    // a stored receipt is never changed from the terminal
    BtnDegistir->hide();
    retimden1 = pmUrunEkle->addAction(QStringLiteral("ÜretimModülünden"));
    retimden1->setObjectName(QStringLiteral("retimden1"));
    for (const char* f : {"OKaynakHareketNo", "PartiNo"})
        mtSatis->addField(QLatin1String(f));
    mtSatis->addField(QStringLiteral("UId"), QMetaType(QMetaType::LongLong));
    mtSatis->addField(QStringLiteral("USiraNo"), QMetaType(QMetaType::Int));
    talvo::connectGuarded(retimden1, &QAction::triggered, this, [this] { retimden1Click(); });
}

void TFUretimdenMalGiris::retimden1Click()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString kod = TFIstasyonSecimSui::kUMG;
    talvo::stokSatirAlicisiEkle(kod, [this] { return static_cast<talvo::StokSatirAlicisi*>(this); }, true);
    const auto birak = qScopeGuard([kod] { talvo::stokSatirAlicisiKaldir(kod, true); });
    m_gelenFason.clear();
    {
        TFIstasyonSecimSui secim(this);
        secim.gCins.clear();
        secim.gIstasyonNo = TFIstasyonSecimSui::kUMG;
        secim.depokod = EdtDepoKod->text();
        secim.Tip = TFIstasyonSecimSui::kUMG;
        secim.exec();
    }
    // "Çıkış" or no row taken keeps what the receipt had
    if (!m_gelenFason.isEmpty()) {
        FasonKod = m_gelenFason;
        FasonCari = Dm->DbBaglanti
                        .scalar(QStringLiteral("Select carino From sss_kr_paketci Where paketcikod=:k"),
                                {{QStringLiteral("k"), FasonKod}})
                        .toString()
                        .trimmed();
    }
    MiktarlariGuncelle();
}

void TFUretimdenMalGiris::alanYaz(const QString& alan, const QVariant& deger)
{
    if (alan == QLatin1String("FasonKod")) {
        m_gelenFason = deger.toString().trimmed();
        return;
    }
    TFTerminalBelgesi::alanYaz(alan, deger);
}

void TFUretimdenMalGiris::satirEkleri(int row, talvo::StokSatiri& s) const
{
    s.partiNo.clear();
    s.ek.insert(QStringLiteral("okaynakhareketno"), mtSatis->value(row, QStringLiteral("OKaynakHareketNo")).toString().trimmed());
    s.ek.insert(QStringLiteral("kokueno"), mtSatis->value(row, QStringLiteral("UId")).toLongLong());
    s.ek.insert(QStringLiteral("kokuesirano"), mtSatis->value(row, QStringLiteral("USiraNo")).toInt());
}

void TFUretimdenMalGiris::basEkleri(talvo::StokBelgesi& b) const
{
    b.ekBaslik.insert(QStringLiteral("carino"), FasonCari);
    b.ekBaslik.insert(QStringLiteral("paketcikod"), FasonKod);
}

void TFUretimdenMalGiris::yeniBelge()
{
    FasonKod.clear();
    FasonCari.clear();
}

void TFUretimdenMalGiris::yuklendi(const talvo::StokBelgesi& b)
{
    FasonCari = b.ekBaslik.value(QStringLiteral("carino")).toString().trimmed();
    FasonKod = b.ekBaslik.value(QStringLiteral("paketcikod")).toString().trimmed();
}

} // namespace kaspo
