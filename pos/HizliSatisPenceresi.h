#pragma once
// The tills' own dialogs: each opens on the monitor chosen for forms and shows its captions
// in the user's language. The small keypads and lists do that on every show; a card or an
// inquiry sets itself up on its first show only.
#include <QDialog>
#include <QString>

namespace talvo {

class HizliSatisArayuz;

class HizliSatisPenceresi : public QDialog {
    Q_OBJECT
public:
    QString oDil = QStringLiteral("TR");
    void DilCevir();

protected:
    enum class Hazirlik { HerGosterimde, IlkGosterimde };
    HizliSatisPenceresi(HizliSatisArayuz* hedef, Hazirlik hazirlik, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    // Where the dialog opens: the top-left corner of the forms' monitor.
    virtual void yerlestir();
    // What the dialog does on show once it is placed and translated.
    virtual void gosterildi() {}

    HizliSatisArayuz* const m_hedef;

private:
    const Hazirlik m_hazirlik;
    bool m_gosterildi = false;
};

} // namespace talvo
