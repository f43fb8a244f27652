#pragma once
// The grid the lookup and list dialogs share: a filter box above a grid of prepared
// columns with a filter row, the rows of one query held in memory, a search column that the typed text
// filters and that is sorted ascending.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace talvo {

class GridColumn;

// A value of a picked row as the caller's field takes it (session number and date formats).
QString AlanMetni(const QVariant& v);

// Display of the scrambled values some lookups show in their first column: the marker,
// then each character combined with the key. Anything else, unchanged.
QString CozulmusMetin(const QString& value);
QString KarisikMetin(const QString& value);   // the inverse, for tests and tools

class ArabulIzgara : public QWidget {
    Q_OBJECT
public:
    // Makes the grid `dbg` with `kolonSayisi` hidden columns dbgTVDBColumn1..n.
    ArabulIzgara(int kolonSayisi, QWidget* parent);

    GridView* dbg = nullptr;
    MemTable* mt = nullptr;           // the query's rows
    QLineEdit* EdFiltre = nullptr;    // the filter box: typed text filters the search column
    QLabel* LblAranan = nullptr;      // caption of the search column
    QList<GridColumn*> kolonlar;      // prepared columns, in creation order

    // Reads the query into memory (errors reach the caller), binds field i to prepared
    // column i and shows it; floating-point fields get `sayiBicimi`. With `coz`, the first
    // column shows scrambled values unscrambled (the stored value stays for picking).
    void yukle(DbConnection& db, const QString& sql, const QString& sayiBicimi, bool coz);
    // Back to the designed order without grouping (a lookup without a saved layout).
    void varsayilanDuzen();
    // Applies widths from a "w1,w2,..." list to the bound columns; a part that is not a
    // whole number keeps its column's width. Returns the sum of the bound widths.
    int genislikleriUygula(const QString& liste);
    // Widens every bound column to its content: the caption and the widest shown value of the
    // first `satir` rows, at most `ust` pixels (a narrower column grows, a wider one stays).
    // Returns the sum of the bound widths.
    int icerigeGoreGenislet(int satir = 50, int ust = 400);
    int bagliKolonSayisi() const { return m_bagli; }

    // The search a show starts with (see TDm::ArabulPencere::AramaHazirla).
    void aramaHazirla(int konum, const QString& filtre, bool etkin);
    // After yukle: a prepared search column the query does not fill becomes the first
    // column the query fills.
    void bosAramaKolonundaIlk();
    // After yukle: sorts the prepared search column and applies its filter.
    void aramayiBaslat();
    // Filter on the column at `konum` by `metin` (empty: none), without touching the order.
    void filtrele(int konum, const QString& metin);
    // Position of the first sorted column, 0 when none is sorted.
    int siraliKolonKonumu() const;
    // The field of the table a result name refers to; throws when the query has none.
    int alanIndeksi(const QString& ad) const;
    // Text of `alan` in the current row.
    QString degerMetni(int row, const QString& alan) const;
    // Drops the rows (the query is "closed").
    void kapat();

signals:
    void enterBasildi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aramaKolonunuSec(int logical);
    void filtreyiYenile();
    void ilkSatiraGit();

    int m_bagli = 0;           // fields bound to columns
    int m_aramaKolonu = -1;    // logical index of the search column
    int m_hazirKonum = 0;      // the prepared search
    QString m_hazirFiltre;
    bool m_hazirEtkin = false;
    bool m_filtreEtkin = true;
};

} // namespace talvo
