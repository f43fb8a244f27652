#pragma once
// The editable lists of an account's customer relations (structures, stores, firms,
// distributors, assets): one screen driven by the family table of CrmService, one class
// per member so each opens under its own name.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QPushButton>

namespace talvo {

struct CrmListe;

class TFCrmCariListe : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Kebir MEMBER Kebir)
    Q_PROPERTY(QString KartNo MEMBER KartNo)
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    TFCrmCariListe(const QString& sinif, QWidget* parent = nullptr);

    QString Kebir, KartNo, Tip;   // presets of the card
    int SonSiraNo = 0;            // the greatest row number on screen
    MemTable mt;
    GridView* dbgTV = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;

    // A row refused when a required field is empty; otherwise SonSiraNo follows its "No".
    bool satirKabul(int row);
    void BtnKaydetClick();

protected:
    void FormShow() override;

private:
    const CrmListe& liste() const;
    QString m_sinif;
};

class TFCrmCariYapiTanim : public TFCrmCariListe {
    Q_OBJECT
public:
    explicit TFCrmCariYapiTanim(QWidget* parent = nullptr) : TFCrmCariListe(QStringLiteral("TFCrmCariYapiTanim"), parent) {}
};
class TFCrmCariMagazaTanim : public TFCrmCariListe {
    Q_OBJECT
public:
    explicit TFCrmCariMagazaTanim(QWidget* parent = nullptr) : TFCrmCariListe(QStringLiteral("TFCrmCariMagazaTanim"), parent) {}
};
class TFCrmCariCalisilanFirma : public TFCrmCariListe {
    Q_OBJECT
public:
    explicit TFCrmCariCalisilanFirma(QWidget* parent = nullptr) : TFCrmCariListe(QStringLiteral("TFCrmCariCalisilanFirma"), parent) {}
};
class TFCrmCariDistributor : public TFCrmCariListe {
    Q_OBJECT
public:
    explicit TFCrmCariDistributor(QWidget* parent = nullptr) : TFCrmCariListe(QStringLiteral("TFCrmCariDistributor"), parent) {}
};
class TFCrmCariVarliklar : public TFCrmCariListe {
    Q_OBJECT
public:
    explicit TFCrmCariVarliklar(QWidget* parent = nullptr) : TFCrmCariListe(QStringLiteral("TFCrmCariVarliklar"), parent) {}
};

} // namespace talvo
