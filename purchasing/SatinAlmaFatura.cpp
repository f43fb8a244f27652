/*
 * Turns three yes/no facts about a purchase document (return or receipt, waybill or invoice,
 * recorded or not) into one row of a constant table, which tells the caller what form to open and
 * what to set on it. Whether a waybill is recorded has to be found out first, with the lookup
 * below. The table lives for the whole run, so the returned reference may be kept.
 */
#include "purchasing/SatinAlmaFatura.h"

#include "core/Dm.h"
#include "platform/Database.h"

namespace talvo {

namespace {

const char* const kSerbest = "TFrmSerbestFatura";
const char* const kSSS = "TFrmSSSFatura";
const char* const kAlisYetki = "Fatura Satın Alma Ekranına Yetkiniz Bulunmamaktadır.";
const char* const kIrsYetki = "Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.";

// iade, irsaliye, kayitli, form, number, Fatura_Tip, Tip, DefaultSistemNo, DefaultCariNo, irs, oc, kind,
// caption, right message
const FaturaAcilisi kAcilislar[] = {
    {false, false, true, kSerbest, 161100, "MalGiris", "AF", true, false, false, true, "AF", "", kAlisYetki},
    {false, false, false, kSSS, 162100, "MalGiris", "", false, true, false, true, "AF", "STOK FATURA", kAlisYetki},
    {false, true, true, kSerbest, 161520, "MalGiris", "IRS", true, false, false, false, "AF", "", kIrsYetki},
    {false, true, false, kSSS, 162100, "MalGiris", "IRS", false, true, true, false, "AF", "STOK FATURA", kIrsYetki},
    {true, false, true, kSerbest, 161300, "AlisIade", "AI", true, false, false, true, "AI", "",
     "Fatura Satın Alma İade Ekranına Yetkiniz Bulunmamaktadır."},
    {true, false, false, kSSS, 162300, "AlisIade", "", false, true, false, true, "AI", "STOK FATURA",
     "Fatura Satın Alma İadesi Ekranına Yetkiniz Bulunmamaktadır."},
    {true, true, true, kSerbest, 161530, "AlisIade", "IRS", true, false, false, false, "AI", "", kIrsYetki},
    {true, true, false, kSSS, 162300, "AlisIade", "IRS", false, true, true, false, "AI", "STOK FATURA", kIrsYetki},
};

} // namespace

// The eight rows cover each combination of the three flags once, so the last return is not reached
// while that holds. A recorded invoice of a return (true, false, true) gives the row with form
// number 161300.
const FaturaAcilisi& faturaAcilisi(bool iade, bool irsaliye, bool kayitli)
{
    for (const FaturaAcilisi& a : kAcilislar)
        if (a.iade == iade && a.irsaliye == irsaliye && a.kayitli == kayitli)
            return a;
    return kAcilislar[0];
}

QString irsaliyeSistemNo(TDm& dm, qint64 hareketNo)
{
    // by the document number only: a waybill row carries no movement kind
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "Select sistemno From om_hr_basfatura Where silindi=0 and tip=:tip and origintablo=:origintablo and "
        "originidler=:originidler"));
    // The document number is compared as text with a closing comma: 1234 is looked up as "1234,".
    // The match is on the whole field, so a row listing several numbers is not found.
    q.bind(QStringLiteral("tip"), QStringLiteral("IRS"))
        .bind(QStringLiteral("origintablo"), QStringLiteral("IRSALIYE"))
        .bind(QStringLiteral("originidler"), QString::number(hareketNo) + u',')
        .exec();
    QString no;
    while (q.next())
        no = q.value(0).toString().trimmed();
    return no;
}

} // namespace talvo
