#include "stock/movements/SayimFarki.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/MenuServicePrefs.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

QString SayimFarkiKancasi::satirModeli(TDm& dm, const StokSatiri& s)
{
    const QString m = s.modelKod.trimmed();
    return m.isEmpty() ? dm.GetStokModelList(s.stokKod).trimmed() : m;
}

void SayimFarkiKancasi::kontrol(TDm& dm, const StokBelgesi& b)
{
    m_maliyet.clear();
    for (const StokSatiri& s : b.satirlar) {
        const QString m = satirModeli(dm, s);
        if (!m_maliyet.contains(m))
            m_maliyet.insert(m, m.isEmpty() ? 0.0 : dm.GetModelMaliyetList(m, QString()));
    }
}

void SayimFarkiKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    dm.DbWrite.exec(QStringLiteral("Update sss_hr_detsayimfark Set birimfiyat=:f Where hareketno=:h and sirano=:s"),
                    {{QStringLiteral("f"), m_maliyet.value(satirModeli(dm, s), 0.0)},
                     {QStringLiteral("h"), b.hareketNo},
                     {QStringLiteral("s"), s.siraNo}});
}

void SayimFarkiKancasi::takip(TDm& dm, const StokBelgesi& b, bool silme)
{
    if (silme)
        return;
    // the screen's kind, whatever the caller passed; a slip entered here has an empty origin
    dm.DbWrite.exec(QStringLiteral("Update sss_hr_bassayimfark Set gc=:gc, originsayimfisno=coalesce(originsayimfisno, '') "
                                   "Where hareketno=:h"),
                    {{QStringLiteral("gc"), m_gc}, {QStringLiteral("h"), b.hareketNo}});
}

double sayilanMiktar(TDm& dm, const QString& origin, const QString& stokKod)
{
    return dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(miktar) From sss_hr_detsayimfisi Where hareketno=:hareketno and stokkod=:stokkod"),
                {{QStringLiteral("hareketno"), origin.toLongLong()}, {QStringLiteral("stokkod"), stokKod}})
        .toDouble();
}

const StokBelgeTuru& TFrmSayimFarki::turu(const QString& gc)
{
    return *stokBelgeTuruSinif(gc == QLatin1String("C") ? QStringLiteral("TFrmSayimEksigi")
                                                        : QStringLiteral("TFrmSayimFazlasi"));
}

TFrmSayimFarki::TFrmSayimFarki(const QString& gc, QWidget* parent)
    : TFrmStokBelgesi(turu(gc), parent), m_kanca(gc == QLatin1String("C") ? gc : QStringLiteral("G"))
{
    EdtIrsaliyeNo->hide();
    BtnEvrakEkle->hide();
    mt->addField(QStringLiteral("EskiMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("YeniMiktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    const int yer = dbgTV->columnByField(QStringLiteral("Miktar"))->position();
    for (const char* alan : {"EskiMiktar", "YeniMiktar"}) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan),
                                         QLatin1String(alan), 80);
        c->setReadOnly(true);
        c->setDisplayFormat(QStringLiteral("###,##0.00"));
        c->setFooterSum(true);
        dbgTV->moveColumn(c, yer + (alan[0] == 'E' ? 0 : 1));
    }
}

int TFrmSayimFarki::urunEkleSecimi() const
{
    return userPrefs().SYMUrunEkle;
}

QString TFrmSayimFarki::origin() const
{
    return EkBaslik.value(QStringLiteral("originsayimfisno")).toString().trimmed();
}

bool TFrmSayimFarki::ac(qint64 no)
{
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        BtnEkleClick();
    }
    return KayitOku(no);
}

void TFrmSayimFarki::yuklendi(const StokBelgesi&)
{
    const QString o = origin();
    const bool fazla = m_kanca.gc() == QLatin1String("G");
    for (int r = 0; r < mt->rowCount(); ++r) {
        const QString stok = mt->value(r, QStringLiteral("StokKod")).toString();
        // built lines carry no model: the stock card's
        if (mt->value(r, QStringLiteral("ModelKod")).toString().trimmed().isEmpty())
            mt->setValue(r, QStringLiteral("ModelKod"), Dm->GetStokModelList(stok).trimmed());
        double yeni = 0, eski = 0;
        if (!o.isEmpty()) {
            yeni = sayilanMiktar(*Dm, o, stok);
            const double m = mt->value(r, QStringLiteral("Miktar")).toDouble();
            eski = fazla ? yeni - m : yeni + m;
        }
        mt->setValue(r, QStringLiteral("YeniMiktar"), yeni);
        mt->setValue(r, QStringLiteral("EskiMiktar"), eski);
    }
}

} // namespace talvo
