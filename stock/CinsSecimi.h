#pragma once
// The kinds dialog of the warehouse card: every kind on the left, the warehouse's kinds on
// the right, moved by dragging an entry onto the other list; "Tamam" rewrites the
// warehouse's kinds, "İptal" leaves them.
#include "shell/BaseForm.h"

#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace talvo {

// A list that takes entries dragged from its partner list; the dialog decides what a
// drop does.
class CinsListesi : public QListWidget {
    Q_OBJECT
public:
    explicit CinsListesi(QWidget* parent = nullptr);
    std::function<void(QListWidget* kaynak)> onBirak;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TFrmCinsSecimi : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmCinsSecimi(QWidget* parent = nullptr);

    QString DepoKod;   // set by the opener before showing

    CinsListesi* lbCinsler = nullptr;        // "Cins İsimleri"
    CinsListesi* lbDepoCinsleri = nullptr;   // "Deponun Kapsadığı Cinsler"
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnIptal = nullptr;

    static QString surukleMesaji() { return QStringLiteral("Ekleme/Çkarma İçin Cins Adını İlgili Alana Sürükleyiniz!"); }

    // A drop on `hedef` of an entry dragged from `kaynak`: the other list's selected entry
    // moves to the end of `hedef`; a drop on its own list only says how it is done.
    void Birak(QListWidget* hedef, QListWidget* kaynak);
    // The kind codes of the right list, in list order.
    QStringList depoCinsKodlari() const;
    void BtnTamamClick();

protected:
    void FormShow() override;
};

} // namespace talvo
