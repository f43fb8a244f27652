#pragma once
// The cheque picker: the cheques a moving bordro may take, ticked and handed to the bordro
// one by one in the list's order. The caller gives the filter and receives the numbers; the
// first one it refuses stops the hand-over and the dialog stays open.
#include "cheques/BordroService.h"
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFCekSecim : public TFBaseRaporDialog {
    Q_OBJECT
public:
    // `al` takes one document number and says whether it was added.
    TFCekSecim(BordroService& servis, CekFiltre filtre, std::function<bool(const QString&)> al,
               QWidget* parent = nullptr);
    ~TFCekSecim() override;

    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // "TAMAM": the ticked rows in the order they were read, whatever the sort.
    void BtnTamamClick();

protected:
    void FormShow() override;

private:
    BordroService& m_servis;
    CekFiltre m_filtre;
    std::function<bool(const QString&)> m_al;
    bool m_okundu = false;
};

} // namespace talvo
