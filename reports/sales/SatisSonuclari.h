#pragma once
// TFSatisSonuclari "Satis Sonuclari": where the despatched quantities went, as quantity and
// share: continents, countries and provinces, and the leading customers, models and customer
// representatives with the small ones gathered into "Diğer". The whole after "Giriş", narrowed
// to a continent or a country by a double click. The figures are SatisSonuclariService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace talvo {

struct SatisSonucListeleri {
    MemTable* kitalar = nullptr;    // Id, Unvan, Miktar, Oran
    MemTable* ulkeler = nullptr;    // KitaId, Id, Unvan, Miktar, Oran
    MemTable* iller = nullptr;      // KitaId, UlkeId, Id, Unvan, Miktar, Oran
    MemTable* cariler = nullptr;    // CariUnvan, Miktar, Oran
    MemTable* modeller = nullptr;   // ModelKod, Miktar, Oran
    MemTable* mt = nullptr;         // Unvan, Miktar, Oran
};

class SatisSonuclariService {
public:
    // A run's step callback: false once the user cancelled (the lists then stay as they were).
    using Adim = std::function<bool(int konum, int toplam)>;
    using Toplamlar = QList<QPair<QString, double>>;

    explicit SatisSonuclariService(TDm& dm) : m_dm(dm) {}

    static void alanlar(const SatisSonucListeleri& l);
    // miktar / payda × 100; 0 for a denominator of 0.
    static double oran(double miktar, double payda);
    // One row a name whose share is 2 or more, the others gathered into one "Diğer" row after
    // the last, rows by share descending; the name cut to 50 characters.
    static void siraliListe(MemTable& mt, const Toplamlar& satirlar, double payda);

    // The despatch headers without a country (empty or one blank, not deleted) get "Turkiye"
    // in one write transaction; throws after the rollback.
    void ulkeDuzelt();
    // The whole: continents, customers, models, representatives; countries and provinces
    // emptied. False when cancelled.
    bool giris(const SatisSonucListeleri& l, const Adim& adim = {});
    // One continent: its countries, customers, models and representatives as parts of its
    // quantity `payda`; provinces emptied.
    bool kitaDetay(int kitaId, double payda, const SatisSonucListeleri& l, const Adim& adim = {});
    // One country: the provinces defined under it, over despatches whose account's province is
    // one of them, and their customers, models and representatives, as parts of `payda`.
    bool ulkeDetay(int kitaId, int ulkeId, double payda, const SatisSonucListeleri& l, const Adim& adim = {});

private:
    TDm& m_dm;
};

class TFSatisSonuclari : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFSatisSonuclari(QWidget* parent = nullptr);
    ~TFSatisSonuclari() override;

    QPushButton* BtnGiris = nullptr;
    GridView* dbgTVKitalar = nullptr;
    GridView* dbgTVUlkeler = nullptr;
    GridView* dbgTVIller = nullptr;
    GridView* dbgTVCariler = nullptr;
    GridView* dbgTVModeller = nullptr;
    GridView* dbgTVMt = nullptr;
    MemTable mtKitalar, mtUlkeler, mtIller, mtCariler, mtModeller, mtMT;

    void BtnGirisClick();
    void dbgTVKitalarCellDblClick(int row);
    void dbgTVUlkelerCellDblClick(int row);
    void dbgTVModellerCellDblClick(int row);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    SatisSonucListeleri listeler();
};

} // namespace talvo
