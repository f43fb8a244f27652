#pragma once
// The note movements: notes leave a portfolio, a bank or an account for another place. Each
// is the shared bordro form on its note kind row; only the endorsement has its own lookup
// (the cheque endorsement's, with the notes' suppliers-only flag).
#include "cheques/CekCiro.h"

namespace talvo {

class TFSenetHareketFormu : public TFBordroForm {
    Q_OBJECT
public:
    TFSenetHareketFormu(int tip, QWidget* parent);

protected:
    bool hesapPbSatira() const override { return false; }
};

class TFrmSenetCiro : public TFrmCekCiro {
    Q_OBJECT
public:
    explicit TFrmSenetCiro(QWidget* parent = nullptr);

protected:
    bool sadeceSatici() const override;
    // a portfolio whose name was found hands the focus on to the account
    void alanKabul(const QString& edit) override;
};

class TFrmSenetPortfoyNakil : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFrmSenetPortfoyNakil(QWidget* parent = nullptr) : TFSenetHareketFormu(2, parent) {}
};

class TFrmDirekKasaya : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFrmDirekKasaya(QWidget* parent = nullptr) : TFSenetHareketFormu(4, parent) {}
};

class TFrmSenetBankayaVerme : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFrmSenetBankayaVerme(QWidget* parent = nullptr) : TFSenetHareketFormu(5, parent) {}
};

class TFrmBankaTahsil : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFrmBankaTahsil(QWidget* parent = nullptr) : TFSenetHareketFormu(6, parent) {}
};

class TFrmSenetBankaIade : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFrmSenetBankaIade(QWidget* parent = nullptr) : TFSenetHareketFormu(7, parent) {}
};

class TFSenetOdeme : public TFSenetHareketFormu {
    Q_OBJECT
public:
    explicit TFSenetOdeme(QWidget* parent = nullptr) : TFSenetHareketFormu(10, parent) {}

protected:
    // the holder is chosen among the supplier accounts
    QString aramaSql(const BaslikAlani& a) const override;
};

} // namespace talvo
