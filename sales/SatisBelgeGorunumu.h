#pragma once
// What a loaded despatch and a loaded return show alike: the header fields and the stored
// line's grid values. Both forms name these controls and columns the same way.
#include "core/Dm.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTime>
#include <QVariantMap>

namespace talvo {

inline const QString kSatisTarihBicimi = QStringLiteral("dd.MM.yyyy");

inline QString satisSaatMetni(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

// Number, account and its title, warehouse, representative, description, currency, date and
// time; "İrs.No" shows the document number, as it always did. The id, writer mark and change number kept.
template <class Form, class Belge>
void ortakBaslikGoster(Form& f, const Belge& b)
{
    f.Edthareketno->setText(QString::number(b.hareketNo));
    f.EdtcariNo->setText(b.cariNo);
    f.EdtcariUnvan->setText(b.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(b.cariNo));
    f.EdtDepoNo->setText(b.depoKod);
    f.EdtMt->setText(b.musteriTemsilci);
    f.EdtAciklama->setText(b.aciklama);
    f.chb_ParaBirimi->setCurrentIndex(f.chb_ParaBirimi->findText(b.paraBirimi));
    f.DTarih->setText(b.tarih.toString(kSatisTarihBicimi));
    f.DSaat->setText(satisSaatMetni(b.saat));
    f.EdtIrsaliyeNo->setText(QString::number(b.hareketNo));
    f.GuidStr = b.id;
    f.KayitForm = b.kayitForm;
    f.DegisiklikNo = b.degisiklikNo;
}

// A stored line's values in the grid; `netFiyat` is its "BF" (BCode), `resim` its model's picture.
template <class Satir>
QVariantMap ortakSatirAlanlari(const Satir& l, double netFiyat, const QString& resim)
{
    return QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},         {QStringLiteral("ModelKod"), l.modelKod},
                       {QStringLiteral("SiparisNo"), l.siparisNo},   {QStringLiteral("PartiNo"), l.partiNo},
                       {QStringLiteral("BarkodNo"), l.barkodNo},     {QStringLiteral("StokKod"), l.stokKod},
                       {QStringLiteral("Unvan"), l.unvan},           {QStringLiteral("Miktar"), l.miktar},
                       {QStringLiteral("ListeFiyat"), l.listeFiyat}, {QStringLiteral("Iskonto"), l.iskonto},
                       {QStringLiteral("IskTutar"), l.iskTutar},     {QStringLiteral("BirimFiyat"), l.birimFiyat},
                       {QStringLiteral("BCode"), netFiyat},          {QStringLiteral("ParaBirimi"), l.paraBirimi},
                       {QStringLiteral("Tutar"), l.tutar},           {QStringLiteral("KdvOran"), l.kdvOran},
                       {QStringLiteral("KdvTutar"), l.kdvTutar},     {QStringLiteral("TopTutar"), l.topTutar},
                       {QStringLiteral("Resim"), resim}};
}

// A grid row back into a line: the fields both documents keep; `bcode` takes the row's "BF".
template <class Satir>
void ortakSatirOku(const MemTable& mt, int r, Satir& s)
{
    const auto v = [&](const char* alan) { return mt.value(r, QLatin1String(alan)); };
    s.siraNo = v("SiraNo").toInt();
    s.modelKod = v("ModelKod").toString().trimmed();
    s.barkodNo = v("BarkodNo").toString().trimmed();
    s.stokKod = v("StokKod").toString().trimmed();
    s.miktar = v("Miktar").toDouble();
    s.listeFiyat = v("ListeFiyat").toDouble();
    s.iskonto = v("Iskonto").toDouble();
    s.iskTutar = v("IskTutar").toDouble();
    s.birimFiyat = v("BirimFiyat").toDouble();
    s.bcode = v("BCode").toDouble();
    s.tutar = v("Tutar").toDouble();
    s.kdvOran = v("KdvOran").toDouble();
    s.kdvTutar = v("KdvTutar").toDouble();
    s.topTutar = v("TopTutar").toDouble();
}

} // namespace talvo
