#pragma once
// "Gerçekleşen Üretim" and "Üretim Fire Hareketleri": what production did in a period and
// the station waste with its ratios. Both share the period choice and keep their users'
// column choice of the main grid.
#include "core/IleriBildirimler.h"
#include "production/GerceklesenUretimService.h"
#include "shell/RaporDialog.h"
#include "shell/TarihSecimi.h"

#include <QDate>
#include <memory>

namespace talvo {

// The period choice of the production overviews: "Tarih" with the two dates, "Son" days,
// "Son Ay"; the query always reads the two date boxes.
class UretimDonemi : public QObject, public DonemKutulari {
    Q_OBJECT
public:
    explicit UretimDonemi(QWidget* parent);
    QPushButton* BtnGoster = nullptr;
    QWidget* kutu = nullptr;

    void cb_tarihClick();
    void ed_gunPropertiesChange();
    // "Tarih" chosen, today in both boxes.
    void varsayilan();
    // The two dates; a text that is no date throws before any query.
    QDate ilk() const;
    QDate son() const;
};

// The column chooser of a report grid: "Görünen Alanlar", ">>>", "<<<", "Görünmeyen Alanlar".
class UretimSutunSecici : public QObject {
    Q_OBJECT
public:
    UretimSutunSecici(QWidget* parent, GridView* grid, QString form, QString hataMetni);
    QComboBox *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    QWidget* kutu = nullptr;

    void doldur();
    void cxButton1Click();
    void cxButton2Click();

private:
    void secimsiz();
    GridView* m_grid;
    QString m_form, m_hata;
};

// The production overviews of a period: name and caption, the period choice whose "Göster"
// runs the screen's query, the main grid with its column chooser, "Yazdır" printing the grid
// as it stands and "Çıkış".
class TFUretimDonemRaporu : public TFBaseRaporDialog {
    Q_OBJECT
public:
    UretimDonemi* donem = nullptr;
    UretimSutunSecici* secici = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    virtual void BtnGosterClick() = 0;
    void BtnYazdirClick();

protected:
    TFUretimDonemRaporu(QWidget* parent, const char* ad, const QString& baslik);
    // The body below the period choice.
    QVBoxLayout* m_govde = nullptr;
};

class TFGerceklesenUretim : public TFUretimDonemRaporu {
    Q_OBJECT
public:
    static inline const QString kSinif = QStringLiteral("TFGerceklesenUretim");
    explicit TFGerceklesenUretim(QWidget* parent = nullptr);
    ~TFGerceklesenUretim() override;

    GridView* dbgDetayTV = nullptr;
    MemTable* mtDetay = nullptr;
    QLineEdit *EdtKesilenModel = nullptr, *EdtHareketGorenModel = nullptr, *EdtTamamlananModel = nullptr;
    QLineEdit *EdtUretimAdedi = nullptr, *EdtFireAdedi = nullptr, *EdtSatilanAdet = nullptr;
    QLineEdit* EdtIstasyonHareketTutar = nullptr;
    QLabel* lbKurEksik = nullptr;

    void BtnGosterClick() override;
    void dbgTVCellDblClick(int row);
    void Toplamlar(const QDate& bas, const QDate& bit);

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_mt, m_mtDetay;
};

class TFUretimFire : public TFUretimDonemRaporu {
    Q_OBJECT
public:
    static inline const QString kSinif = QStringLiteral("TFUretimFire");
    explicit TFUretimFire(QWidget* parent = nullptr);
    ~TFUretimFire() override;

    void BtnGosterClick() override;

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
