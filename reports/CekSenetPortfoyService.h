#pragma once
// The cheque and note portfolio lists without widgets: the current positions with the
// document that last moved them, filtered as the screens' top bar says, every amount also in
// one output currency (the GetDokumKur factor, rounded in the query; a missing factor leaves
// the cell empty and is counted). Every value is bound.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "reports/CekSenetEkraniArayuz.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QStringList>

namespace talvo {

struct BordroAraci;

// Titles of the accounts, banks and branches of a cheque or note list, each code read once
// per run.
class BelgeUnvanlari {
public:
    explicit BelgeUnvanlari(TDm& dm) : m_dm(dm) {}
    QString hesap(const QString& kod);
    // BK, SK, BankaUnvan and SubeUnvan (the given field names) into a result row.
    void bankaSube(QVariantMap& satir, const QString& bk, const QString& sk, const char* bankaAlani = "BankaUnvan",
                   const char* subeAlani = "SubeUnvan");
    QString banka(const QString& bk);
    QString sube(const QString& bk, const QString& sk);

private:
    TDm& m_dm;
    QHash<QString, QString> m_hesap, m_banka, m_sube;
};

struct PortfoyTuru {
    bool cek;
    const char* sinif;     // "TFOzelCekEkrani"
    const char* formAdi;   // "FOzelCekEkrani"
    const char* baslik;    // "OZEL CEK EKRANI"
    int formNo;
    const char* izgara;    // Grid<user>.ini section
    const char* drmHepsi;  // first item of cbDrm
    const char* kendiKutu;   // chb_KestigimizCekler
    const char* kendiMetin;  // "Sadece Kestiğimiz Çekler"
    const char* vadeMetin;   // "Vadesi Gelmemiş Çekler"
};
const PortfoyTuru& ozelCekEkrani();
const PortfoyTuru& ozelSenetEkrani();

inline const QStringList kPortfoyYerleri{QStringLiteral("HEPSI"), QStringLiteral("PORTFOY"), QStringLiteral("KASA"),
                                         QStringLiteral("BANKA"),  QStringLiteral("CARI"),    QStringLiteral("IADE"),
                                         QStringLiteral("TAHSIL"), QStringLiteral("ODEME")};

struct PortfoyFiltresi {
    QStringList yerler;          // ticked position words ("HEPSI" ignored); none: no condition
    QStringList paraBirimleri;   // ticked filter currencies ("Hepsi" ignored)
    bool tutarVar = false;
    QString tutar1, tutar2;      // as typed
    bool kendi = false;          // own serials ("K")
    bool vadesiGelmemis = false;
    QList<TDm::CheckItem> drm;
    bool cari = true, karsiliksiz = false;   // exactly one ticked: that code; else no condition
    BelgeTipi tip = BelgeTipi::Hepsi;
    QString dokumPB = QStringLiteral("TL");
};

class CekSenetPortfoyService {
public:
    CekSenetPortfoyService(TDm& dm, const PortfoyTuru& tur) : m_dm(dm), m_tur(tur) {}

    const BordroAraci& arac() const;
    // The statement and its bound values; a typed amount that is no number throws GirdiHatasi.
    QString sql(const PortfoyFiltresi& f, QVariantMap& params) const;
    static void alanlar(MemTable& mt, bool cek);
    // Fills mt (emptied first) with the result rows; rows without a factor are counted.
    void oku(MemTable& mt, const PortfoyFiltresi& f, KurEksigi& eksik) const;

private:
    TDm& m_dm;
    const PortfoyTuru& m_tur;
};

} // namespace talvo
