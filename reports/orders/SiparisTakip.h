#pragma once
// The order and offer tracking screens: one tab per line status, each with its grid over the
// lines of that status as read at the tab's last refresh; the context menu of a tab moves the
// focused line to another status, a double click opens the order behind it. The sales order
// screen filters also by due date and order number, hides columns of all five grids at once,
// prints the active tab's grid and writes it to SatisSiparisOzel.xlsx with the stock and
// station quantities of its codes. What differs between the four screens is TakipTuru's.
#include "core/IleriBildirimler.h"
#include "reports/orders/SiparisTakipService.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QList>

namespace talvo {

class TFSiparisTakip : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    TFSiparisTakip(const TakipTuru& tur, QWidget* parent);
    ~TFSiparisTakip() override;

    const TakipTuru& tur;
    QTabWidget* sekmeler = nullptr;    // pgSiparis / pgTeklif
    QList<GridView*> izgaralar;        // dbgTV1 ... in tab order
    QList<MemTable*> listeler;         // q1 ...
    QList<QMenu*> menuler;             // pm1 ... by tab; nullptr where a tab has none
    QList<QAction*> ogeler;            // one per move of the member table, in its order

    // orders: the filter boxes with their editors
    QCheckBox *cbSipTarih = nullptr, *cbTerminTarih = nullptr, *chbSiparis = nullptr;
    QLineEdit *EdtSipTrh1 = nullptr, *EdtSipTrh2 = nullptr, *EdtTerminTrh1 = nullptr, *EdtTerminTrh2 = nullptr,
              *Edthareketno = nullptr;
    // offers: the date range, always applied
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    QPushButton* BtnYenile = nullptr;   // "YENİLE", "Göster" or "GÖSTER" (BtnGoster on the offers)
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnExcel = nullptr;

    int aktifSekme() const;
    void sekmeSec(int sekme);   // makes the tab active and refreshes it
    // Re-reads the active tab; a date that is no date is said, a failing read shows why.
    void BtnYenileClick();
    // The move of row `gecis` of the member table on the focused line of its tab.
    void durumTasi(int gecis);
    void izgaraCiftTiklandi(int sekme, int row);
    void cbSipTarihClick();
    void EdthareketnoPropertiesButtonClick();
    void BtnYazdirClick();
    void BtnExcelClick();
    // Where the export writes (SatisSiparisOzel.xlsx in the data folder).
    QString excelYolu() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    SiparisTakipService::Kosul kosul() const;
    void sutunTasi(bool goster);
    bool m_yenileniyor = false;
};

class TFOzelSatisSiparisEkrani : public TFSiparisTakip {
    Q_OBJECT
public:
    explicit TFOzelSatisSiparisEkrani(QWidget* parent = nullptr);
};

class TFOzelSatinAlmaSiparisEkrani : public TFSiparisTakip {
    Q_OBJECT
public:
    explicit TFOzelSatinAlmaSiparisEkrani(QWidget* parent = nullptr);
};

class TFOzelSatisTeklif : public TFSiparisTakip {
    Q_OBJECT
public:
    explicit TFOzelSatisTeklif(QWidget* parent = nullptr);
};

class TFOzelSatinAlmaTeklif : public TFSiparisTakip {
    Q_OBJECT
public:
    explicit TFOzelSatinAlmaTeklif(QWidget* parent = nullptr);
};

void registerOrderTrackingScreens();

} // namespace talvo
