#pragma once
// The general price list form: one list across all products, per stock code or grouped by
// model; new lists, loading within the user's card rights, copying onto another list,
// navigation, saving the changed rows and deleting.
#include "core/IleriBildirimler.h"
#include "products/FiyatListesiService.h"
#include "products/FiyatFormOrtak.h"
#include "shell/BaseHareket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <memory>

namespace talvo {

class TFrmGenelFiyatListesi : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFrmGenelFiyatListesi(QWidget* parent = nullptr);
    ~TFrmGenelFiyatListesi() override;

    // The open instance while the form is open (the pricing dialog prices its grid).
    static TFrmGenelFiyatListesi* acik();

    using Yon = fiyat::Yon;
    static constexpr Yon Ilk = Yon::Ilk, Onceki = Yon::Onceki, Sonraki = Yon::Sonraki, Son = Yon::Son;

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnFiyatlaClick();
    void Gez(Yon yon);
    // Leaving EdtListeNo in mode Ekle.
    void EdtListeNoExit();
    // The lookup of EdtListeNo.
    void EdtListeNoButtonClick();
    // Loads list N (or the candidates of a new number); false when refused.
    bool ListeYukle(int listeNo);

    // The grid's rows are models (as last filled).
    bool modelSatirlari() const { return m_model; }
    // Set while loading, saving or pricing runs: the next progress step stops it.
    void iptalEt() { m_iptal = true; }

    QLineEdit *EdtListeNo = nullptr, *DTarih = nullptr, *DSaat = nullptr, *DBasTarih = nullptr, *DBitTarih = nullptr;
    QPlainTextEdit* EdtAciklama = nullptr;
    QComboBox* chb_ParaBirimi = nullptr;
    QCheckBox* chbModelGrup = nullptr;
    QProgressBar* pb = nullptr;
    QToolButton *BtnFiyatla = nullptr, *BtnIptal = nullptr, *EdtListeNoButton = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Gecis(Durum d);
    void yeniListeAdimlari();
    FiyatIlerleme ilerleme();
    void ilerlemeBitti();
    bool calistir(const std::function<void()>& fn, const QString& islem);
    FiyatListesiService m_servis;
    std::unique_ptr<MemTable> m_ilk;   // the grid as loaded
    int m_yuklenen = 0;                // list the grid came from; 0: candidates
    bool m_model = false;
    bool m_iptal = false;
};

} // namespace talvo
