#pragma once
// TFCekTarihce and TFSenetTarihce: the life of chosen cheques or notes, one group per serial,
// every document that received, moved or returned it. The main menus' history routines run
// them unshown with one serial (no filter memory).
#include "reports/CekSenetTarihceService.h"
#include "reports/FinansRaporTaban.h"

namespace talvo {

class TFCekSenetTarihce : public TFFinansRaporDialog {
    Q_OBJECT
public:
    TFCekSenetTarihce(bool cek, QWidget* parent);
    ~TFCekSenetTarihce() override;

    QCheckBox* cb_Tarih = nullptr;
    QLineEdit *EdtTarih1 = nullptr, *EdtTarih2 = nullptr;
    QCheckBox* cb_BelgeNo = nullptr;
    QLineEdit* EdtBelgeNo = nullptr;
    QCheckBox* cb_No = nullptr;       // cb_CekNo / cb_SenetNo
    QLineEdit* EdtNo = nullptr;       // EdtCekNo / EdtSenetNo
    QCheckBox* cb_CekHesapNo = nullptr;
    QLineEdit* EdtCekHesapNo = nullptr;
    QCheckBox* cb_Kesideci = nullptr;
    QLineEdit* EdtKesideci = nullptr;
    QCheckBox* cb_AlindigiCari = nullptr;
    QLineEdit* EdtAlindigiCari = nullptr;

    // The filters as they stand; typed dates and refused accounts throw GirdiHatasi.
    TarihceFiltresi filtre() const;
    QString yerlesikSablon() const override;

protected:
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override;

private:
    QString sinif() const;
    void secici(QLineEdit* e, const char* dugme, const QString& kolon);
    bool m_cek;
};

class TFCekTarihce : public TFCekSenetTarihce {
    Q_OBJECT
public:
    explicit TFCekTarihce(QWidget* parent = nullptr) : TFCekSenetTarihce(true, parent) {}
};

class TFSenetTarihce : public TFCekSenetTarihce {
    Q_OBJECT
public:
    explicit TFSenetTarihce(QWidget* parent = nullptr) : TFCekSenetTarihce(false, parent) {}
};

} // namespace talvo
