/*
 * Ties the life of a drawing to its window: the frame builds its view over the document, follows
 * the document's `changed` signal for its title and asks the document before it closes. Activation
 * redirects the ribbon, layer pane, UCS icon and command states to this document. Destruction runs
 * from the notice to the extensions, through the view, to the document itself.
 */
#include "app/document/CChildFrame.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "toolkit/look/Pictures.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(std::unique_ptr<CTessarIVDoc> document) : m_document(std::move(document))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(namedIcon("tessar"));

    setWidget(new CTessarIVView(*m_document, this));

    connect(m_document.get(), &CTessarIVDoc::changed, this, &CChildFrame::updateTitle);
    updateTitle();
}

CChildFrame::~CChildFrame()
{
    emit theApp().extensions().documentClosing(*m_document);
    // The layer pane is emptied unless another drawing is the active one.
    if (const CTessarIVDoc* active = theApp().activeDocument(); !active || active == m_document.get())
        theApp().mainFrame()->LoadLayerPane(nullptr, nullptr, true);

    // The view uses the document to the end, so it cannot wait for the window's own clean-up.
    delete m_document->view();
}

void CChildFrame::ActivateFrame()
{
    showMaximized();
    mdiArea()->setActiveSubWindow(this);
    widget()->setFocus();
}

void CChildFrame::OnMDIActivate()
{
    m_document->putString({});
    theApp().mainFrame()->SetupRibbon();
    m_document->RefreshLayerPane();
    theApp().setUcsIconShown(OdAbstractViewPE(m_document->database()).settings().aids.ucsIcon() != 0);
    emit theApp().extensions().documentActivated(*m_document);
    theApp().mainFrame()->UpdateCommandStates();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_document->CanCloseFrame())
        QMdiSubWindow::closeEvent(event);
    else
        event->ignore();
}

void CChildFrame::updateTitle()
{
    // Qt shows the [*] as an asterisk while the window is marked modified and hides it otherwise.
    setWindowTitle(m_document->GetTitle() + "[*]");
    setWindowModified(m_document->IsModified());
}
