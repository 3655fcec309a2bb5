// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small X client for the tests of the whole program: it asks a top-level window to close
// the way a window manager does when the user clicks the close box, asks the window manager
// to maximise or minimise it as the title bar's buttons do, and it reports what a test
// needs to know about the window (title, size, size hints, a pixel's colour).
//
//   zavri_okno close WINDOW        send WM_PROTOCOLS / WM_DELETE_WINDOW
//   zavri_okno info WINDOW         print title, client size and place, size hints, map state
//   zavri_okno pixel WINDOW X Y    print the colour of a window pixel as "R G B"
//   zavri_okno maximise WINDOW     ask the window manager to maximise it (_NET_WM_STATE)
//   zavri_okno minimise WINDOW     ask the window manager to iconify it (WM_CHANGE_STATE)
//
// WINDOW is a window id (decimal or 0x-hex) or the exact title of one mapped window.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Windows may vanish while the tree is walked; such errors are remembered, not fatal.
bool chyba_x = false;

int zapamatujChybu(Display *, XErrorEvent *)
{
    chyba_x = true;
    return 0;
}

struct Spojeni
{
    Display *const dpy;
    explicit Spojeni(Display *d) : dpy(d) {}
    ~Spojeni()
    {
        if (dpy) XCloseDisplay(dpy);
    }
    Spojeni(const Spojeni &) = delete;
    Spojeni &operator=(const Spojeni &) = delete;
};

[[nodiscard]] std::optional<std::string> nazevOkna(Display *dpy, Window w)
{
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom net_wm_name = XInternAtom(dpy, "_NET_WM_NAME", False);
    for (const auto &[vlastnost, typ] :
         {std::pair{net_wm_name, utf8}, std::pair{XA_WM_NAME, XA_STRING}}) {
        Atom skutecny_typ = None;
        int format = 0;
        unsigned long pocet = 0;
        unsigned long zbyva = 0;
        unsigned char *data = nullptr;
        chyba_x = false;
        const int stav = XGetWindowProperty(dpy, w, vlastnost, 0, 1024, False, typ, &skutecny_typ,
                                            &format, &pocet, &zbyva, &data);
        if (stav == Success && !chyba_x && data && skutecny_typ == typ && format == 8) {
            std::string nazev(reinterpret_cast<const char *>(data), pocet);
            XFree(data);
            return nazev;
        }
        if (data) XFree(data);
    }
    return std::nullopt;
}

[[nodiscard]] bool jeZobrazene(Display *dpy, Window w)
{
    XWindowAttributes atributy{};
    chyba_x = false;
    return XGetWindowAttributes(dpy, w, &atributy) && !chyba_x && atributy.map_state == IsViewable;
}

void hledej(Display *dpy, Window w, const std::string &titul, std::vector<Window> &nalezene)
{
    if (const auto nazev = nazevOkna(dpy, w); nazev && *nazev == titul && jeZobrazene(dpy, w))
        nalezene.push_back(w);
    Window koren = 0;
    Window rodic = 0;
    Window *deti = nullptr;
    unsigned int pocet = 0;
    chyba_x = false;
    if (!XQueryTree(dpy, w, &koren, &rodic, &deti, &pocet) || chyba_x) return;
    for (unsigned int i = 0; i < pocet; ++i)
        hledej(dpy, deti[i], titul, nalezene);
    if (deti) XFree(deti);
}

[[nodiscard]] std::optional<Window> najdiOkno(Display *dpy, const std::string &zadani)
{
    char *konec = nullptr;
    const unsigned long id = std::strtoul(zadani.c_str(), &konec, 0);
    if (!zadani.empty() && *konec == '\0' && id != 0) return Window(id);
    std::vector<Window> nalezene;
    hledej(dpy, DefaultRootWindow(dpy), zadani, nalezene);
    if (nalezene.size() == 1) return nalezene.front();
    std::fprintf(stderr, "zavri_okno: %zu mapped windows titled \"%s\"\n", nalezene.size(),
                 zadani.c_str());
    return std::nullopt;
}

[[nodiscard]] int zavri(Display *dpy, Window w)
{
    const Atom protokoly = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom smazat = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Atom *seznam = nullptr;
    int pocet = 0;
    bool bere = false;
    if (XGetWMProtocols(dpy, w, &seznam, &pocet)) {
        for (int i = 0; i < pocet; ++i)
            bere = bere || seznam[i] == smazat;
        XFree(seznam);
    }
    if (!bere) {
        std::fprintf(stderr, "zavri_okno: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
        return 1;
    }
    XEvent udalost{};
    udalost.xclient.type = ClientMessage;
    udalost.xclient.window = w;
    udalost.xclient.message_type = protokoly;
    udalost.xclient.format = 32;
    udalost.xclient.data.l[0] = long(smazat);
    udalost.xclient.data.l[1] = CurrentTime;
    chyba_x = false;
    XSendEvent(dpy, w, False, NoEventMask, &udalost);
    XSync(dpy, False);
    return chyba_x ? 1 : 0;
}

// A maximise request as a pager or the title bar's button sends it: _NET_WM_STATE, add both
// maximised states, sent to the root window for the window manager.
[[nodiscard]] int maximalizuj(Display *dpy, Window w)
{
    XEvent udalost{};
    udalost.xclient.type = ClientMessage;
    udalost.xclient.window = w;
    udalost.xclient.message_type = XInternAtom(dpy, "_NET_WM_STATE", False);
    udalost.xclient.format = 32;
    udalost.xclient.data.l[0] = 1; // _NET_WM_STATE_ADD
    udalost.xclient.data.l[1] = long(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    udalost.xclient.data.l[2] = long(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    udalost.xclient.data.l[3] = 1; // from an application
    chyba_x = false;
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &udalost);
    XSync(dpy, False);
    return chyba_x ? 1 : 0;
}

[[nodiscard]] int minimalizuj(Display *dpy, Window w)
{
    chyba_x = false;
    const bool poslano = XIconifyWindow(dpy, w, DefaultScreen(dpy)) != 0;
    XSync(dpy, False);
    return poslano && !chyba_x ? 0 : 1;
}

[[nodiscard]] int popis(Display *dpy, Window w)
{
    XWindowAttributes atributy{};
    chyba_x = false;
    if (!XGetWindowAttributes(dpy, w, &atributy) || chyba_x) {
        std::fprintf(stderr, "zavri_okno: no window 0x%lx\n", w);
        return 1;
    }
    std::printf("id %lu\n", w);
    std::printf("title %s\n", nazevOkna(dpy, w).value_or("").c_str());
    std::printf("size %d %d\n", atributy.width, atributy.height);
    int x = 0;
    int y = 0;
    Window dite = 0;
    XTranslateCoordinates(dpy, w, atributy.root, 0, 0, &x, &y, &dite);
    std::printf("position %d %d\n", x, y);
    XSizeHints napovedy{};
    long nastavene = 0;
    const bool ma_napovedy = XGetWMNormalHints(dpy, w, &napovedy, &nastavene) != 0;
    if (ma_napovedy && (napovedy.flags & PMinSize))
        std::printf("min %d %d\n", napovedy.min_width, napovedy.min_height);
    else
        std::printf("min none\n");
    if (ma_napovedy && (napovedy.flags & PMaxSize))
        std::printf("max %d %d\n", napovedy.max_width, napovedy.max_height);
    else
        std::printf("max none\n");
    // Where the window asked to be placed; the window manager may put it elsewhere.
    if (ma_napovedy && (napovedy.flags & (USPosition | PPosition)))
        std::printf("asked %d %d\n", napovedy.x, napovedy.y);
    else
        std::printf("asked none\n");
    std::printf("mapped %s\n", atributy.map_state == IsViewable ? "yes" : "no");
    return 0;
}

[[nodiscard]] int slozka(unsigned long hodnota, unsigned long maska)
{
    if (maska == 0) return 0;
    int posun = 0;
    while (!((maska >> posun) & 1))
        ++posun;
    const unsigned long rozsah = maska >> posun;
    return int((((hodnota & maska) >> posun) * 255 + rozsah / 2) / rozsah);
}

[[nodiscard]] int barva(Display *dpy, Window w, int x, int y)
{
    XWindowAttributes atributy{};
    chyba_x = false;
    if (!XGetWindowAttributes(dpy, w, &atributy) || chyba_x || atributy.map_state != IsViewable ||
        x < 0 || y < 0 || x >= atributy.width || y >= atributy.height) {
        std::fprintf(stderr, "zavri_okno: no viewable pixel (%d,%d) in window 0x%lx\n", x, y, w);
        return 1;
    }
    XImage *const obraz = XGetImage(dpy, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!obraz || chyba_x) {
        std::fprintf(stderr, "zavri_okno: cannot read window 0x%lx\n", w);
        return 1;
    }
    const unsigned long bod = XGetPixel(obraz, 0, 0);
    const Visual *const v = atributy.visual;
    std::printf("%d %d %d\n", slozka(bod, v->red_mask), slozka(bod, v->green_mask),
                slozka(bod, v->blue_mask));
    XDestroyImage(obraz);
    return 0;
}

[[nodiscard]] std::optional<int> cislo(const char *text)
{
    char *konec = nullptr;
    const long hodnota = std::strtol(text, &konec, 10);
    if (*text == '\0' || *konec != '\0') return std::nullopt;
    return int(hodnota);
}

int pouziti()
{
    std::fprintf(stderr,
                 "usage: zavri_okno close|info|maximise|minimise WINDOW | pixel WINDOW X Y\n"
                 "WINDOW: a window id or the exact title of one mapped window\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) return pouziti();
    const std::string_view prikaz = argv[1];
    const bool je_barva = prikaz == "pixel";
    if ((je_barva && argc != 5) || (!je_barva && argc != 3) ||
        (prikaz != "close" && prikaz != "info" && prikaz != "maximise" && prikaz != "minimise" &&
         !je_barva))
        return pouziti();

    const Spojeni spojeni(XOpenDisplay(nullptr));
    if (!spojeni.dpy) {
        std::fprintf(stderr, "zavri_okno: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(zapamatujChybu);
    const auto okno = najdiOkno(spojeni.dpy, argv[2]);
    if (!okno) return 1;
    if (prikaz == "close") return zavri(spojeni.dpy, *okno);
    if (prikaz == "info") return popis(spojeni.dpy, *okno);
    if (prikaz == "maximise") return maximalizuj(spojeni.dpy, *okno);
    if (prikaz == "minimise") return minimalizuj(spojeni.dpy, *okno);
    const auto x = cislo(argv[3]);
    const auto y = cislo(argv[4]);
    if (!x || !y) return pouziti();
    return barva(spojeni.dpy, *okno, *x, *y);
}
