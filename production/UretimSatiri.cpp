#include "production/UretimSatiri.h"

#include "core/Dm.h"
#include "platform/Database.h"

namespace talvo::uretim {

void basligiOku(const SqlQuery& q, qint64 no, UretimBasligi& b)
{
    b.no = no;
    b.id = q.str(QStringLiteral("id")).trimmed();
    b.cinsKod = q.str(QStringLiteral("stokcinsi")).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.fasoncu = q.str(QStringLiteral("fasoncukod")).trimmed();
    b.cariNo = q.str(QStringLiteral("carino")).trimmed();
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    b.silindi = q.value(QStringLiteral("silindi")).toInt() != 0;
    b.link = q.value(QStringLiteral("link_faturasistemno")).toLongLong();
    b.kayitForm = q.value(QStringLiteral("kayit_form")).toInt();
}

void satiriOku(TDm& dm, const SqlQuery& d, UretimSatiri& s)
{
    s.siraNo = d.value(QStringLiteral("sirano")).toInt();
    s.partiNo = d.str(QStringLiteral("partino")).trimmed();
    s.modelKod = d.str(QStringLiteral("modelkod")).trimmed();
    s.stokKod = d.str(QStringLiteral("stokkod")).trimmed();
    s.stokUnvan = dm.GetStokKodUnvanList(s.stokKod);
    s.pb = d.str(QStringLiteral("parabirimi")).trimmed();
    s.kaynak = d.str(QStringLiteral("kaynakhareketno")).trimmed();
    s.oKaynak = d.str(QStringLiteral("okaynakhareketno")).trimmed();
    s.poNo = d.str(QStringLiteral("kokuepono")).trimmed();
    s.miktar = d.value(QStringLiteral("miktar")).toDouble();
    s.birimFiyat = d.value(QStringLiteral("birimfiyat")).toDouble();
    s.uId = d.value(QStringLiteral("kokueno")).toLongLong();
    s.uSiraNo = d.value(QStringLiteral("kokuesirano")).toInt();
    s.siparisNo = d.value(QStringLiteral("kokuesiparisno")).toLongLong();
    s.sipSNo = d.value(QStringLiteral("kokuesipsno")).toInt();
}

} // namespace talvo::uretim
