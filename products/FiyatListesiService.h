#pragma once
// Loading, saving, copying and deleting whole price lists (header sss_pr_basfiyatliste,
// lines sss_pr_detfiyatliste), per stock code or grouped by model, within the user's
// price-list card rights.
#include "core/Dm.h"
#include "platform/MemTable.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <optional>

namespace talvo {

// A refused input: the text to show and the control that gets the focus.
class FiyatListesiRet : public Error {
public:
    FiyatListesiRet(const QString& mesaj, QString alan = {}) : Error(mesaj, QStringLiteral("EFiyatListesi")), m_alan(std::move(alan)) {}
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// Progress of a long run: (done, total); false cancels it.
using FiyatIlerleme = std::function<bool(int, int)>;

struct FiyatListesiBaslik {
    int listeNo = 0;
    QString aciklama;
    QDate tarih;
    QTime saat;
    QDate basTarih, bitTarih;
    QString paraBirimi;
};

class FiyatListesiService {
public:
    explicit FiyatListesiService(TDm& dm) : m_dm(dm) {}

    // The price columns of the grid, in table order, and their line columns.
    static const QStringList& fiyatAlanlari();
    static const QStringList& fiyatKolonlari();
    // The fields of the grid's memory table `mt`.
    static void tabloKur(MemTable& mt);

    // "(alias.cinskod in ('A','B'))" over the kinds flagged sellable; "" when none is.
    QString cinsKosulu(const QString& alias) const;

    // The user may see list N (card rights); throws FiyatListesiRet otherwise.
    void yetkiKontrol(int listeNo, const QString& alan = QStringLiteral("EdtListeNo"));
    // A typed list number; "ListeNo Giriniz!" when empty, a conversion error when not whole.
    static int listeNoOku(const QString& metin);

    std::optional<FiyatListesiBaslik> baslik(int listeNo);
    QList<int> listeNolari();
    // The lists the user may see (card rights), ascending.
    QList<int> yetkiliListeNolari();

    // Candidate rows of a new list (all prices 0) or the lines of list N, into mt.
    // A cancelled run throws Abort and leaves mt empty.
    void adaylar(MemTable& mt, bool model, const FiyatIlerleme& ilerleme = {});
    void satirlar(MemTable& mt, int listeNo, bool model, const FiyatIlerleme& ilerleme = {});

    struct Kayit {
        FiyatListesiBaslik baslik;
        int yuklenenListe = 0;   // the list the grid was loaded from; 0: candidates of a new list
        bool model = false;      // the rows are models (as loaded)
    };
    // Writes the header and the rows that differ from `ilk` (the grid as loaded; nullptr:
    // every row) under baslik.listeNo in one transaction and grants the user the list.
    // Onto another list than the loaded one, unchanged rows carry their stored lines over.
    // Lines the grid does not show stay. A cancel rolls everything back (Abort).
    void kaydet(const Kayit& k, const MemTable& mt, const MemTable* ilk, const FiyatIlerleme& ilerleme = {});
    // Header and lines of list N.
    void sil(int listeNo);

private:
    void doldur(MemTable& mt, SqlQuery& q, bool fiyatli, const FiyatIlerleme& ilerleme);
    TDm& m_dm;
};

} // namespace talvo
