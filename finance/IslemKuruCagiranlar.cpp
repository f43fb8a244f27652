/*
 * Keeps the fixed table that ties a rate dialog kind to a screen class and a caption, and finds a
 * row by its kind. The table is constexpr and lives as long as the program, so the span and the
 * row pointers handed out stay valid and nobody frees them. The rate dialog uses a row to decide
 * where the user's rates go.
 */
#include "finance/IslemKuruCagiranlar.h"

#include <array>

namespace talvo {

namespace {

// One row per caller; keep one row a line so rows of new screens merge easily.
constexpr std::array kCagiranlar{
    IslemKuruCagiran{"KasaTahsil", "TFrmKasaTahsil", "KASA (TAHSIL)"},
    IslemKuruCagiran{"KasaTediye", "TFrmKasaTediye", "KASA (TEDIYE)"},
    IslemKuruCagiran{"CekAlim", "TFrmCekAlimi", "CEK ALIM (CAB)"},
    IslemKuruCagiran{"CekKesim", "TFCekKesim", "CEK KESIM (CKB)"},
    IslemKuruCagiran{"CekCiro", "TFrmCekCiro", "CEK CIRO (CCB)"},
    IslemKuruCagiran{"CekPortfoyNakil", "TFrmPortfoyNakil", "CEK PORTFOY NAKIL (CPANB)"},
    IslemKuruCagiran{"CekIade", "TFrmCekIade", "CEK IADE (CIB)"},
    IslemKuruCagiran{"CekDirekKasaya", "TFrmCekKasaya", "CEK KASA (CKB)"},
    IslemKuruCagiran{"CekBankayaVerme", "TFrmCekBankayaVerme", "CEK BANKAYA VERME (CBVB)"},
    IslemKuruCagiran{"CekBankaTahsil", "TFrmCekBankaTahsil", "CEK BANKA TAHSIL (CBTB)"},
    IslemKuruCagiran{"CekBankaIade", "TFrmCekBankaIade", "CEK BANKA IADE (CBIB)"},
    IslemKuruCagiran{"CekCaridenIade", "TFrmCekCaridenIade", "CEK CARIDEN IADE (CCIB)"},
    IslemKuruCagiran{"CekOdeme", "TFCekOdeme", "CEK ODEME (C0B)"},
    IslemKuruCagiran{"SenetAlim", "TFrmSenetAlim", "SENET ALIM (SAB)"},
    IslemKuruCagiran{"SenetKesim", "TFSenetKesim", "SENET KESIM (SKB)"},
    IslemKuruCagiran{"SenetCiro", "TFrmSenetCiro", "SENET CIRO (SCB)"},
    IslemKuruCagiran{"SenetPortfoyNakil", "TFrmSenetPortfoyNakil", "SENET PORTFOY NAKIL (SPANB)"},
    IslemKuruCagiran{"SenetIade", "TFrmSenetIade", "SENET IADE (SIB)"},
    IslemKuruCagiran{"SenetDirekKasaya", "TFrmDirekKasaya", "SENET KASA (SKB)"},
    IslemKuruCagiran{"SenetBankayaVerme", "TFrmSenetBankayaVerme", "SENET BANKAYA VERME (SBVB)"},
    IslemKuruCagiran{"SenetBankaTahsil", "TFrmBankaTahsil", "BANKA (TAHSIL)"},
    IslemKuruCagiran{"SenetBankaIade", "TFrmSenetBankaIade", "SENET BANKA IADE (SBIB)"},
    IslemKuruCagiran{"SenetCaridenIade", "TFrmSenetCariIade", "SENET CARI IADE (SCIB)"},
    IslemKuruCagiran{"SenetOdeme", "TFSenetOdeme", "SENET ODEME (S0B)"},
    IslemKuruCagiran{"BankaTahsil", "TFrmBankaEftTahsil", "BANKA HAVALE (TAHSIL)"},
    IslemKuruCagiran{"BankaTediye", "TFrmBankaTediye", "BANKA HAVALE (TEDIYE)"},
    IslemKuruCagiran{"KkCekim", "TFrmKkCekim", "KK CEKIM"},
    IslemKuruCagiran{"SerbestFis", "TFrmSerbestFis", "SERBEST FIS"},
    IslemKuruCagiran{"SerbestFisMiktar", "TFrmSerbestFisMiktarli", "SERBEST FIS MIKTARLI"},
    IslemKuruCagiran{"SSSFatura", "TFrmSSSFatura", "Fatura"},
    IslemKuruCagiran{"SerbestFatura", "TFrmSerbestFatura", "SERBEST FATURA"},
    IslemKuruCagiran{"DovizCevirim", "TFDovizCevirim", "DOVIZ CEVIRIM"},
    IslemKuruCagiran{"KurFarkiSihirbazi", "TFKurFarkiSihirbazi", "CEK KUR FARKI SIHIRBAZI"},
    IslemKuruCagiran{kSistemTercihleriTip, "", "Sistem Tercihleri"},
    IslemKuruCagiran{"KKTahsil", "TFrmKkTahsil", "KK TAHSIL"},
    IslemKuruCagiran{"Satis", "TFrmSatis", "SATIS"},
    IslemKuruCagiran{"HizliSatis", "TFHizliSatis", "Hızlı Satış Perakende"},
    IslemKuruCagiran{"HizliSatisIade", "TFHizliSatisIade", "Hızlı Satış İade"},
    IslemKuruCagiran{"PazarYeri", "TFrmPazarYeri", "Pazar Yeri"},
};

} // namespace

// A view of the table itself, not a copy; the rows come in the order they are written above.
std::span<const IslemKuruCagiran> islemKuruCagiranlar()
{
    return kCagiranlar;
}

// Walks the rows from the top and returns the first match, so a second row whose kind differs only
// in letter case would never be reached. Only the incoming kind is trimmed: " kasatahsil " finds
// the "KasaTahsil" row, but a row written with outer spaces would match nothing. Kinds are read as
// Latin-1 and must stay plain ASCII, unlike the captions, which hold UTF-8.
const IslemKuruCagiran* islemKuruCagiranBul(const QString& tip)
{
    const QString t = tip.trimmed();
    for (const IslemKuruCagiran& c : kCagiranlar)
        if (t.compare(QLatin1String(c.tip), Qt::CaseInsensitive) == 0)
            return &c;
    // An empty kind ends here too, since no row has one; callers have to test the pointer before
    // using it.
    return nullptr;
}

} // namespace talvo
