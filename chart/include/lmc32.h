/* lmc32: charting library for Windows host programs.
 *
 * Every function uses the standard Windows calling convention. Colour
 * arguments below 20 are palette indices, anything else a COLORREF. Records
 * below are shared with hosts and companion modules and are laid out as the
 * 32-bit library stores them; fields carry a type prefix (n integer, b flag,
 * d double, f float, h handle, p pointer, sz text, cr colour, rc rectangle,
 * pfn function pointer). */
#ifndef LMC32_H
#define LMC32_H

#include <windows.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LMC32_PAGE_TABLE_SIZE    61   /* entry 0 unused, pages 1..59 (60 accepted by lookups) */
#define LMC32_DATASET_TABLE_SIZE 1800 /* entry 0 unused */
#define LMC32_GRAPHS_PER_PAGE    16
#define LMC32_TEMP_OBJECT        32001 /* handle of a graph's temporary object */
#define LMC32_PAGE_MAGIC         0x2468ACE1u
#define LMC32_GRAPH_MAGIC        0x13579BDFu

typedef struct GrDesc GrDesc;
typedef struct PgDesc PgDesc;

/* Hooks a companion module may install; this library only stores them. */
typedef FARPROC LMHOOKPROC;
/* Draws one object of a graph into a device context. */
typedef void (WINAPI *LMDRAWPROC)(GrDesc *graph, HDC dc);

/* A pen: the first four fields are a LOGPEN. */
typedef struct LineDesc {
    LONG nStyle;      /* 0..6: solid, dash, dot, dash-dot, dash-dot-dot, null, inside-frame */
    LONG nWidthX;     /* logical width, solid and inside-frame pens only */
    LONG nWidthY;
    COLORREF cr;
    LONG nPixWidth;   /* width in device pixels as the caller gave it */
    LONG nColor;      /* colour as given: palette index, or -2 for a direct COLORREF */
    HWND hWnd;        /* window of the graph that owns the pen */
} LineDesc;

typedef struct TextDesc {
    LOGFONTW lf;
    LONG crColor;
    LONG nFontIndex;
    LONG nReserved;
    LONG nBaseSize;
    LONG nSize;       /* points */
    BYTE abReserved[48];
} TextDesc;

typedef struct PrintOpts {
    BOOL bPrintBorder;
    BOOL bPrintGraphBack;
    BOOL bPrintPlotBack;
    BOOL bScaleLineWidths;
    LONG nPrintStyle;
    BOOL bPrintKeepAspect;
    float fPrintLeft;
    float fPrintTop;
    BOOL bPrintOptsSet;
} PrintOpts;

typedef struct DevDesc {
    LONG nScreenWidth;
    LONG nScreenHeight;
    LONG nScreenPpiX;
    LONG nScreenPpiY;
    LONG nPrinterResX;
    LONG nPrinterResY;
    LONG nPrinterPpiX;
    LONG nPrinterPpiY;
    LONG nPrinterScaleX;
    LONG nPrinterScaleY;
    LONG xMouse;      /* last mouse position over a graph window, client pixels */
    LONG yMouse;
    BOOL bDefPrinter;
    HINSTANCE hModule;
    LONG nColors;
} DevDesc;

typedef struct TopDesc {
    HWND hWndMain;
    BOOL bInit;
    HGLOBAL hPgDesc[LMC32_PAGE_TABLE_SIZE];
    void *pDataSet[LMC32_DATASET_TABLE_SIZE];
    TextDesc DefText;
    LONG nRealSize;
    HRGN hClipRgn;
    LONG nPages;
    HINSTANCE hInst;
    BOOL bErrMsg;
    BOOL bTerm;
    LMHOOKPROC pfnDynLinesUpdate;
    HCURSOR hGraphCursor;
    LONG nGridsOrder;
    BOOL bCopying;
    PrintOpts PrintOpts;
    double dMaxVal;
    double dMinVal;
    double dBadVal;
    LONG nNextUserID;
    BOOL bNoAutoUserID;
    LMHOOKPROC pfnRestoreDynObj;
    LMHOOKPROC pfnSaveDynObj;
    DevDesc *pDevDesc;
} TopDesc;

struct PgDesc {
    LONG nPage;
    HWND hWnd;
    void *pBuilder;
    HWND hWndParent;
    LONG cxClient, cyClient;
    LONG cxLog, cyLog;
    COLORREF crBack;
    LONG nMapMode;
    LONG nGraphs;
    LONG nSavedMapMode;
    BOOL bBuilt;
    LONG nSel;
    LONG nPrevSel;
    BOOL bSelectors;
    BOOL bSelectorsShown;
    BOOL bHighlight;
    BOOL bBlownUp;
    float fBlowX, fBlowY, fBlowW, fBlowH;
    float fScaleX, fScaleY;
    LONG cxOrig, cyOrig;
    LONG nMajorTick, nMinorTick;
    WCHAR szName[13];
    LONG nKeepAspect;
    BOOL bFixedFonts;
    TopDesc *pTop;
    HGLOBAL hGrDesc[LMC32_GRAPHS_PER_PAGE];
    HWND hSelBtn[LMC32_GRAPHS_PER_PAGE];
    DWORD dwMagic;
    LONG nPosMode;
};

struct GrDesc {
    LONG nGraph;
    HWND hWnd;
    void *pBuilder;
    void *pCurObj;
    COLORREF crGraphBack;
    COLORREF crPlotBack;
    BOOL bBuilding;
    BOOL bBuilt;
    LineDesc Border;
    BOOL bBorder;
    BOOL bPrinting;
    HDC hMetaDC;
    RECT rcPlot;
    PgDesc *pPage;
    LONG xLog, yLog, cxLog, cyLog;
    LONG xPix, yPix, cxPix, cyPix;
    float fX, fY, fW, fH;
    float fW0, fH0;
    float fPlotX1, fPlotY1, fPlotX2, fPlotY2;
    LineDesc CurLine;
    LONG nScaleX, nScaleY;
    double dInterceptX, dInterceptY;
    double dX1, dX2, dY1, dY2;
    double dWX1, dWX2, dWY1, dWY2;
    LONG nMapMode;
    LONG cxPixel, cyPixel;
    LONG nCurObj;
    LONG nSelObj;
    LONG hXAxis, hYAxis;
    HDC hBuildDC;
    LONG nObjSlots;
    LONG pGCO;
    DWORD dwMagic;
    BYTE nRaised;
    BYTE bPaintedOnce;
    SHORT bEraseBack;
    HGLOBAL hTempObj;
    HGLOBAL hObjArray;
    HGLOBAL *pObjArray;
    BOOL bBitBlt;
    HBITMAP hBitmap;
    HDC hMemDC;
    LONG MouseAct[8][2];
    HGLOBAL hSavedXAxes[10];
    HGLOBAL hSavedYAxes[10];
    LONG nMajorTick, nMinorTick;
};

/* The common head of every object record. */
typedef struct ObjDesc {
    LONG nType;
    LONG nSubType;
    LMDRAWPROC pfnDraw;
    RECT rcObj;
    LONG hXAxisObj, hYAxisObj;
    LineDesc Line;
    LONG anTypeWords[3];
    BOOL bHighlight;
    BOOL bVisible;
    LONG nTypeWord;
    LONG nUserID;
    BOOL bUpdate;
    double dCoord[4];
} ObjDesc;

/* An axis (object type 10). dCoord of the head holds the linear ranges x1,
 * x2, y1, y2: a horizontal axis runs over x1..x2 and crosses the scale
 * y1..y2, a vertical axis the other way round. The record is 304 bytes
 * (WGGetObjTypeSize); page files store it. */
typedef struct AxisDesc {
    ObjDesc Obj;
    double dCrossX;       /* a horizontal axis lies at y = dCrossY and counts ticks from x = dCrossX; */
    double dCrossY;       /* a vertical axis lies at x = dCrossX and counts ticks from y = dCrossY */
    double dTickStep;     /* major tick spacing in scale units */
    double dLogMin;       /* decade range of a logarithmic axis */
    double dLogMax;
    double dFirstTick;    /* first major tick inside the range, found while drawing */
    BOOL bLog;
    BOOL bCrossLog;       /* the scale across the axis is logarithmic */
    BOOL bHoriz;
    LONG nTicks;          /* major tick intervals along the plot, found while drawing */
    LONG nMinorTicks;     /* minor ticks between two major ticks */
    LONG nTickPlace;      /* 3 crossing; horizontal 4 above, else below; vertical 1 left, else right */
    BOOL bMajorGrid;
    BOOL bMinorGrid;
    LineDesc MajorGridLine;
    LineDesc MinorGridLine;
    BOOL bDrawn;          /* draws line and ticks; cleared when only the geometry is wanted */
    void *pLabels;        /* the labels object made for this axis last */
    BOOL bNoGrid;
} AxisDesc;

/* The 22-byte header that precedes a Windows metafile in a placeable
 * metafile file; its key is 0 when a metafile has none. */
#pragma pack(push, 2)
typedef struct PlaceableMetaHeader {
    DWORD dwKey;      /* 0x9AC6CDD7 */
    WORD hmf;
    SHORT left, top, right, bottom;
    WORD wInch;       /* logical units per inch */
    DWORD dwReserved;
    WORD wChecksum;   /* XOR of the ten preceding 16-bit words */
} PlaceableMetaHeader;
#pragma pack(pop)

/* A metafile handed to the host; the host frees it with WGDeleteMetafile. */
typedef struct MetaDesc {
    HGLOBAL hOwn;     /* the descriptor's own block */
    HANDLE hMeta;     /* HMETAFILE, or HENHMETAFILE when bEnhanced */
    PlaceableMetaHeader Header;
    BOOL bEnhanced;
} MetaDesc;

/* Initialisation and global state */
void       WINAPI WGInit(HINSTANCE hInst, HWND hWndMain);
BOOL       WINAPI InitTop(TopDesc *top, WNDPROC pageProc, WNDPROC graphProc, UINT graphClassStyle);
void       WINAPI InitDll(TopDesc *top);
BOOL       WINAPI Cleanup(TopDesc *top, BOOL bFreeArrays);
DevDesc *  WINAPI GetDevDesc(void);
int        WINAPI WGGetVersion(int *minor);
LPCWSTR    WINAPI WGGetDate(void);
void       WINAPI WGEnableErrorMessages(BOOL enable);
int        WINAPI WGGetLastError(void);
int        WINAPI ErrHdlr(int code, int mode, LPCWSTR text);
int        WINAPI ExitApplication(LPCWSTR text);
int        WINAPI WGBadValueCheck(double *value);
HWND       WINAPI SetFormPage(HWND form);
LMHOOKPROC WINAPI SetRemoteRecalc(LMHOOKPROC recalc);
void       WINAPI SetRemoteSaveRestDynObj(LMHOOKPROC save, LMHOOKPROC restore);

/* Colours */
COLORREF   WINAPI WGGetRGBColor(COLORREF color);
COLORREF   WINAPI WGGetNearestRGBColor(COLORREF color);
int        WINAPI WGGetPureColor(COLORREF color);
COLORREF   WINAPI WGCreateShadeColor(COLORREF color);
COLORREF   WINAPI CreateLighterColor(COLORREF color);

/* Utilities */
DWORD      WINAPI Delay(DWORD milliseconds, BOOL pump);
int        WINAPI WGMenuCheck(PgDesc *page, UINT item, int submenu);
void       WINAPI WGToggleOKCursor(BOOL on);
void       WINAPI WGSetOKCursor(HWND dialog);
HGLOBAL    WINAPI WGCopyMem(HGLOBAL block);
HGLOBAL    WINAPI LMRealloc(HGLOBAL block, DWORD oldSize, DWORD newSize, void **newAddress);
void       WINAPI CleanGDI(HDC dc);
HPEN       WINAPI SelectPenIndirect(GrDesc *graph, HDC dc, const LOGPEN *pen);
HBRUSH     WINAPI SelectSolidBrush(GrDesc *graph, HDC dc, COLORREF color);

/* Pages and graphs. A page is also known by its number 1..59, a graph by
 * 60 + 16 * page + slot. Builders are host objects whose first virtual
 * function is called on the first paint: a page's with the page, a graph's
 * with the graph and the paint context. */
PgDesc *   WINAPI WGCreatePage(LPCWSTR name, HWND parent, int unused, LPCWSTR title, void *builder,
                               LPCWSTR menu, COLORREF background, int mapping, DWORD style,
                               int positionMode, int x, int y, int width, int height);
PgDesc *   WINAPI InitPage(LPCWSTR name, HWND parent, LPCWSTR title, LPCWSTR menu, COLORREF background,
                           int mapping, DWORD style, int positionMode, int x, int y, int width,
                           int height, void *builder);
GrDesc *   WINAPI WGCreateGraph(PgDesc *page, void *builder, double left, double top, double right,
                                double bottom, COLORREF background, int borderColor, int borderWidth);
GrDesc *   WINAPI InitGraph(TopDesc *top, PgDesc *page, double left, double top_, double right,
                            double bottom, COLORREF background, int borderColor, int borderWidth,
                            void *builder);
void       WINAPI WGClosePage(PgDesc *page);
void       WINAPI KillGraphPage(int page);
void       WINAPI WGDeleteGraph(GrDesc *graph);
void       WINAPI WGUpdatePage(PgDesc *page);
void       WINAPI WGRedrawGraph(GrDesc *graph, BOOL recompute);
void       WINAPI WGChangeGraphBackgnd(GrDesc *graph, COLORREF color);
COLORREF   WINAPI WGGetGraphBackgnd(GrDesc *graph);
void       WINAPI WGChangePlotBackgnd(GrDesc *graph, COLORREF color);
COLORREF   WINAPI WGGetPlotBackgnd(GrDesc *graph);
void       WINAPI WGSetGraphBorder(GrDesc *graph, BOOL on, int color, int width);
void       WINAPI WGRaiseGraph(GrDesc *graph, int depth);
void       WINAPI WGSetGraphBitBltMode(GrDesc *graph, BOOL on);
BOOL       WINAPI WGGetGraphBitBltMode(GrDesc *graph);
void       WINAPI WGSetMouseEventAction(GrDesc *graph, UINT message, int action, int parameter);
int        WINAPI WGGetMouseEventAction(GrDesc *graph, UINT message, int *parameter);
GrDesc *   WINAPI WGGetGraphDesc(HWND window);
PgDesc *   WINAPI WGGetPageDesc(HWND window);
GrDesc *   WINAPI WGGetGraphInPage(PgDesc *page, int slot);
GrDesc *   WINAPI GetGrDescNum(PgDesc *page, int slot);
HWND       WINAPI WGGetPageWindow(PgDesc *page);
HWND       WINAPI WGGetGraphWindow(GrDesc *graph);
PgDesc *   WINAPI GetPgDescPtr(int number);
GrDesc *   WINAPI GetGrDescPtr(int number);
BOOL       WINAPI WGIsPageDescValid(PgDesc *page);
BOOL       WINAPI WGIsGraphDescValid(GrDesc *graph);
BOOL       WINAPI WGIsDescValid(const void *pointer);
LONG       WINAPI GetpGCO(GrDesc *graph);
void       WINAPI SetpGCO(GrDesc *graph, LONG value);
void       WINAPI ObjectInterpreter(GrDesc *graph, HDC dc);
void       WINAPI SetLine(LineDesc *line, HDC dc, int color, int style, int width);

/* Selection, selector buttons, blow-up and resizing. The selected graph of
 * a page may carry a highlight frame (drawn by inversion around its window)
 * and a latched button in a column of numbered selector buttons at the
 * page's right edge. Positions are fractions: of the page for a graph
 * (left, top, right, bottom), of the graph for its plot area. The Change
 * functions return FALSE for a graph that is not open or a value that is
 * not a finite number. */
void       WINAPI WGSelectGraph(GrDesc *graph);
GrDesc *   WINAPI WGGetSelectedGraph(PgDesc *page);
void       WINAPI WGToggleHigh(PgDesc *page, BOOL on);
void       WINAPI WGToggleSelectors(PgDesc *page, BOOL on);
/* mode 0 destroys the buttons, 1 creates missing ones, 2 moves them */
void       WINAPI ShowGraphSelectors(PgDesc *page, HDC dc, int mode);
void       WINAPI HighlightGraph(PgDesc *page, int graphNumber);
void       WINAPI WGBlowupGraph(GrDesc *graph, BOOL on);
void       WINAPI ResizePage(HWND pageWindow, int width, int height);
void       WINAPI RestoreSize(GrDesc *graph);
BOOL       WINAPI WGChangeGraphPos(GrDesc *graph, double left, double top, double right, double bottom);
BOOL       WINAPI WGGetGraphPos(GrDesc *graph, double *left, double *top, double *right, double *bottom);
BOOL       WINAPI WGChangePlotPos(GrDesc *graph, double left, double top, double right, double bottom);
BOOL       WINAPI WGGetPlotPos(GrDesc *graph, double *left, double *top, double *right, double *bottom);

/* Objects of a graph. Handles are slot + 1; 32001 names the temporary
 * object, 0 nothing. */
ObjDesc *  WINAPI GetObjDesc(GrDesc *graph, int handle, HGLOBAL *block);
int        WINAPI GetObjHandle(GrDesc *graph, const ObjDesc *object);
LineDesc * WINAPI GetLineDesc(GrDesc *graph, int handle, int n);
int        WINAPI WGGetObjTypeSize(int type);
int        WINAPI WGGetObjSize(GrDesc *graph, int handle);
int        WINAPI WGGetObjectType(GrDesc *graph, int handle);
int        WINAPI WGGetGraphObject(GrDesc *graph, int type, int n, int *subType);
void       WINAPI WGDeleteObject(GrDesc *graph, int handle);
int        WINAPI WGDuplicateObject(GrDesc *graph, int handle);
BOOL       WINAPI WGObjUpdate(GrDesc *graph, int a, int b);
ObjDesc *  WINAPI WGShowObject(GrDesc *graph, int handle, BOOL visible);
void       WINAPI WGSelObject(GrDesc *graph, int handle);
/* The selected object's handle; when asked, its selected point (curves,
 * groups) or slice (pie charts) and its selected member (groups). */
int        WINAPI WGGetSelObject(GrDesc *graph, int *point, int *member);
/* Redraws one object of a finished graph at once (see the reference). */
void       WINAPI WGRedrawObject(GrDesc *graph, int handle, BOOL recompute, BOOL force);
BOOL       WINAPI WGSetObjUserID(GrDesc *graph, int handle, LONG id);
LONG       WINAPI WGGetObjUserID(GrDesc *graph, int handle);
int        WINAPI WGGetUserIDObj(GrDesc *graph, LONG id);
int        WINAPI ReportIllFunc(const ObjDesc *object);
BOOL       WINAPI WGChangeLineStyle(GrDesc *graph, int handle, int style, int n);
int        WINAPI WGGetLineStyle(GrDesc *graph, int handle, int n);
BOOL       WINAPI WGChangeLineWidth(GrDesc *graph, int handle, int width, int n);
int        WINAPI WGGetLineWidth(GrDesc *graph, int handle, int n);
BOOL       WINAPI WGChangeLineColor(GrDesc *graph, int handle, int color, int n);
int        WINAPI WGGetLineColor(GrDesc *graph, int handle, int n);
BOOL       WINAPI WGChangeLineColorRGB(GrDesc *graph, int handle, COLORREF color, int n);
COLORREF   WINAPI WGGetLineColorRGB(GrDesc *graph, int handle, int n);

/* Coordinates and plot area. Positions in device pixels and logical units
 * are 32-bit integers, graph fractions and physical values doubles. In the
 * conversions an axis handle of 0 leaves that coordinate unconverted and its
 * output untouched. */
void       WINAPI MapGraph(GrDesc *graph, HDC dc);
BOOL       WINAPI WGSetPlotArea(GrDesc *graph, HDC dc, double left, double top, double right, double bottom,
                                int color);
BOOL       WINAPI WGScalePlotArea(GrDesc *graph, double x1, double y1, double x2, double y2);
void       WINAPI WGSetAxesScale(GrDesc *graph, int scaleX, int scaleY);
void       WINAPI WGSetXYIntercepts(GrDesc *graph, double x, double y);
void       WINAPI ScaleLog(double *a, double *b);
void       WINAPI ClipPlot(GrDesc *graph, HDC dc);
void       WINAPI UnclipPlot(GrDesc *graph, HDC dc);
void       WINAPI GetAbsPix(GrDesc *graph, int *x, int *y);
void       WINAPI WGExactPixel(HDC dc, int *x, int *y);
int        WINAPI OddPixel(HDC dc, int *size, int *half, int direction);
int        WINAPI PointsToLogSize(GrDesc *graph, HDC dc, int points);
int        WINAPI PointsToLogSize2(GrDesc *graph, HDC dc, int points);
BOOL       WINAPI WGDevicePixelsToLogicalUnits(GrDesc *graph, int x, int y, int *lx, int *ly);
BOOL       WINAPI WGDevicePixelsToNormalizedUnits(GrDesc *graph, int x, int y, double *nx, double *ny);
BOOL       WINAPI WGCalcDeviceToNorm(GrDesc *graph, int x, int y, double *nx, double *ny);
BOOL       WINAPI WGDevicePixelsToPhysicalUnits(GrDesc *graph, int xAxis, int yAxis, int x, int y, double *px,
                                                double *py);
BOOL       WINAPI WGLogicalUnitsToDevicePixels(GrDesc *graph, int lx, int ly, int *x, int *y);
BOOL       WINAPI WGLogicalUnitsToNormalizedUnits(GrDesc *graph, int lx, int ly, double *nx, double *ny);
BOOL       WINAPI WGLogicalUnitsToPhysicalUnits(GrDesc *graph, int xAxis, int yAxis, int lx, int ly, double *px,
                                                double *py);
BOOL       WINAPI WGNormalizedUnitsToDevicePixels(GrDesc *graph, double nx, double ny, int *x, int *y);
BOOL       WINAPI WGCalcNormToDevice(GrDesc *graph, double nx, double ny, int *x, int *y);
BOOL       WINAPI WGNormalizedUnitsToLogicalUnits(GrDesc *graph, double nx, double ny, int *lx, int *ly);
BOOL       WINAPI WGNormalizedUnitsToPhysicalUnits(GrDesc *graph, int xAxis, int yAxis, double nx, double ny,
                                                   double *px, double *py);
BOOL       WINAPI WGPhysicalUnitsToDevicePixels(GrDesc *graph, int xAxis, int yAxis, double px, double py, int *x,
                                                int *y);
BOOL       WINAPI WGPhysicalUnitsToLogicalUnits(GrDesc *graph, int xAxis, int yAxis, double px, double py, int *lx,
                                                int *ly);
BOOL       WINAPI WGPhysicalUnitsToNormalizedUnits(GrDesc *graph, int xAxis, int yAxis, double px, double py,
                                                   double *nx, double *ny);
BOOL       WINAPI WGGetMousePos(GrDesc *graph, int xAxis, int yAxis, double *px, double *py);
BOOL       WINAPI WGGetMousePosNorm(GrDesc *graph, double *nx, double *ny);

/* Data sets: handles 1..1799. Blocks handed over become the library's;
 * arrays handed over as pointers stay the host's. */
int        WINAPI DefineAnyDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points, int dim, double *pX, double *pY);
int        WINAPI WGDefineDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points);
int        WINAPI WGDefineDataSetPtr(LPCWSTR name, double *pX, double *pY, int points);
int        WINAPI WGDefineGroupDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points, int members);
int        WINAPI WGDefineGroupDataSetPtr(LPCWSTR name, double *pX, double *pY, int points, int members);
int        WINAPI WGDefineEvenGridDataSetPtr(LPCWSTR name, double *pX, double *pY, int columns, int rows);
int        WINAPI WGCreateEvenGridDataSetPtr(LPCWSTR name, const double *z, double x0, double y0, double dx,
                                             double dy, int columns, int rows);
int        WINAPI WGSetDataSetRegularGrid(int handle, int columns, int rows);
void       WINAPI WGFreeDataSet(int handle, BOOL freeArrays);
void       WINAPI FreeAllDataSets(BOOL freeArrays);
int        WINAPI WGGetDataSetArrays(int handle, HGLOBAL *hX, HGLOBAL *hY, int *points, int *dim);
int        WINAPI WGGetDataSetArraysPtr(int handle, double **pX, double **pY, int *points, int *dim);
int        WINAPI WGGetMinMaxX(int handle, double *min, double *max);
int        WINAPI WGGetMinMaxY(int handle, double *min, double *max);
int        WINAPI WGGetMinMaxYGroup(int handle, int member, int mode, double *min, double *max);
int        WINAPI WGGetContourMinMaxXYZ(int handle, double *xMin, double *xMax, double *yMin, double *yMax,
                                        double *zMin, double *zMax);
int        WINAPI WGIsDataPointGood(int handle, int index);
int        WINAPI WGMarkDataPoint(int handle, int index, BOOL exclude);
int        WINAPI WGSortDataX(int handle, BOOL ascending);
int        WINAPI WGSortDataY(int handle, BOOL ascending);
int        WINAPI WGCompressData(int handle, int method, int factor, int first, int end, LPCWSTR name);
int        WINAPI WGPasteDataSet(LPCWSTR name);

/* Axes: made while a graph is built, changed afterwards. The change
 * functions with a redraw flag repaint the graph when it is set. */
BOOL       WINAPI WGAxes(GrDesc *graph, HDC dc, double xmin, double ymin, double xmax, double ymax, int xRounding,
                         int yRounding, int interceptMode, int *xAxis, int *yAxis, int *xLabels, int *yLabels);
int        WINAPI WGDrawXAxis(GrDesc *graph, HDC dc, double tickStep, int minorTicks, int placement);
int        WINAPI WGDrawYAxis(GrDesc *graph, HDC dc, double tickStep, int minorTicks, int placement);
void       WINAPI WGDrawGrid(GrDesc *graph, int axis, int which);
BOOL       WINAPI WGChangeAxisRange(GrDesc *graph, int axis, double a, double b, BOOL redraw);
BOOL       WINAPI WGChangeAxisScale(GrDesc *graph, int axis, int type, BOOL redraw);
BOOL       WINAPI WGChangeAxisTicks(GrDesc *graph, int axis, double step, int minorTicks, int placement);
BOOL       WINAPI WGChangeAxisIntercept(GrDesc *graph, int axis, double value, BOOL redraw);
BOOL       WINAPI WGChangeLabelsIntercept(GrDesc *graph, int axis, double value, BOOL redraw);
BOOL       WINAPI WGSetAxisIntercepts(GrDesc *graph, HDC dc, int axis, double position, double origin);
BOOL       WINAPI WGGetAxisIntercepts(GrDesc *graph, int axis, double *position, double *origin);
BOOL       WINAPI WGGetAxisRange(GrDesc *graph, int axis, double *low, double *high, double *position);
BOOL       WINAPI WGGetAxisPhysicalScale(GrDesc *graph, int axis, double *x1, double *y1, double *x2, double *y2);
int        WINAPI WGGetAxisScale(GrDesc *graph, int axis);
int        WINAPI WGGetAxisDir(GrDesc *graph, int axis);
BOOL       WINAPI WGGetAxisTicks(GrDesc *graph, int axis, double *step, int *minorTicks, int *placement);
BOOL       WINAPI WGChangeGrid(GrDesc *graph, int axis, int which, int style, int width, int color);
BOOL       WINAPI WGToggleGrid(GrDesc *graph, int axis, int which, BOOL on);
BOOL       WINAPI WGGetGrid(GrDesc *graph, int axis, BOOL *major, BOOL *minor, LineDesc **majorPen,
                            LineDesc **minorPen);
void       WINAPI WGToggleGridsOrder(int order);
void       WINAPI WGSetTickSize(PgDesc *page, int major, int minor);
void       WINAPI WGGetTickSize(PgDesc *page, int *major, int *minor);
void       WINAPI WGSetGraphTickSize(GrDesc *graph, int major, int minor);
void       WINAPI WGGetGraphTickSize(GrDesc *graph, int *major, int *minor);
void       WINAPI WGSaveAxesState(GrDesc *graph);
void       WINAPI WGRestoreAxesState(GrDesc *graph);

/* Automatic axis ranges. RoundAxis rounds [low, high] outwards to tick
 * values for an axis of `pixels` device pixels (modes: 0 outwards, 1 a range
 * on one side of 0 stays there, 2 widened first, 3 the step only); FALSE
 * when the range cannot be rounded. The WGRoundAxis functions round two ends
 * in either order for the graph's plot area (whole decades on a logarithmic
 * axis) and report equal ends or bad values. The automatic builders take
 * the extents of data sets, a group or a contour grid to WGAxes, the
 * WGReAuto functions to WGReAxes; nothing is made when a data set handle is
 * bad or the data hold no usable point. */
BOOL       WINAPI RoundAxis(int mode, int pixels, double *low, double *high, double *step, BOOL horizontal);
BOOL       WINAPI WGRoundAxis(GrDesc *graph, int axis, double *first, double *second, double *step, BOOL apply);
BOOL       WINAPI WGRoundAxis2(GrDesc *graph, BOOL horizontal, BOOL logarithmic, double *first, double *second,
                               double *step, int mode);
BOOL       WINAPI WGRoundAxis3(GrDesc *graph, int axis, int mode, double *first, double *second, double *step,
                               BOOL apply);
BOOL       WINAPI WGGetDataSetsRange(const int *sets, int count, double *xmin, double *ymin, double *xmax,
                                     double *ymax);
BOOL       WINAPI WGGetGraphPlotObjRange(GrDesc *graph, double *xmin, double *ymin, double *xmax, double *ymax);
BOOL       WINAPI WGAutoAxes(GrDesc *graph, HDC dc, int set, int mode, int interceptMode, int *xAxis, int *yAxis,
                             int *xLabels, int *yLabels);
BOOL       WINAPI WGAutoAxesDataSets(GrDesc *graph, HDC dc, const int *sets, int count, int mode, int interceptMode,
                                     int *xAxis, int *yAxis, int *xLabels, int *yLabels);
BOOL       WINAPI WGAutoAxesGroupData(GrDesc *graph, HDC dc, int group, int yExtentMode, int mode, int interceptMode,
                                      int *xAxis, int *yAxis, int *xLabels, int *yLabels);
BOOL       WINAPI WGAutoOneAxisDataSets(GrDesc *graph, HDC dc, const int *sets, int count, int xMode, int yMode,
                                        int interceptMode, BOOL fixedX, double fixedLow, double fixedHigh,
                                        int *xAxis, int *xLabels, int *yAxis, int *yLabels);
BOOL       WINAPI WGAutoAxesContourData(GrDesc *graph, HDC dc, int grid, int mode, int interceptMode, int *xAxis,
                                        int *yAxis, int *xLabels, int *yLabels);
BOOL       WINAPI WGReAxes(GrDesc *graph, double xmin, double ymin, double xmax, double ymax, int xMode, int yMode,
                           int interceptMode, int xAxis, int yAxis);
BOOL       WINAPI WGReAutoAxes(GrDesc *graph, int set, int mode, int interceptMode, int xAxis, int yAxis);
BOOL       WINAPI WGReAutoAxesDataSets(GrDesc *graph, const int *sets, int count, int mode, int interceptMode,
                                       int xAxis, int yAxis);
BOOL       WINAPI WGReAutoAxesGroupData(GrDesc *graph, int group, int yExtentMode, int mode, int interceptMode,
                                        int xAxis, int yAxis);
BOOL       WINAPI WGReAutoOneAxisDataSets(GrDesc *graph, const int *sets, int count, int xMode, int yMode,
                                          int interceptMode, BOOL fixedX, double fixedLow, double fixedHigh,
                                          int xAxis, int yAxis);
BOOL       WINAPI WGReAutoAxesContourData(GrDesc *graph, int grid, int mode, int interceptMode, int xAxis,
                                          int yAxis);

/* Signal processing on the caller's arrays of doubles, in place. Lengths
 * are powers of two (error 31 otherwise). The forward transform has the
 * positive exponent and no scaling; the inverse divides by n. Window codes:
 * 1 triangular, 2 Hanning, 3 Welch, 4 Hamming, 5 Blackman, others
 * rectangular. The bin readers return 0 and write nothing for n <= 0 or
 * k < 0. */
void       WINAPI WGDSPWindow(double *re, double *im, int n, int code);
BOOL       WINAPI WGComplexFFT(double *re, double *im, int n, BOOL inverse);
BOOL       WINAPI WGRealFFT(double *a, double *b, int n, BOOL inverse);
BOOL       WINAPI WGFFTMagnitude(double *re, double *im, int n, int k, double *magnitude);
BOOL       WINAPI WGFFTPhase(double *re, double *im, int k, double *phase);
BOOL       WINAPI WGFFTFrequency(int n, double rate, int k, double *frequency);
BOOL       WINAPI WGPowerSpectrum(double *re, double *im, int n, double interval);

/* Number formats. ftoa writes a value into one process-wide buffer that
 * the next call overwrites: forms 0 and 2 fixed with `precision` decimals,
 * 1 with the exponent after "x10", 5 with "e", 6 with `precision`
 * significant digits; 0 is "0", a bad value "*." and asterisks; precision
 * is clamped to 0..20 and digits are rounded half away from zero. GetPrec
 * gives the digits after the point (0..5) that show a value exactly. */
LPCWSTR    WINAPI ftoa(double value, int precision, int form);
int        WINAPI GetPrec(double value);

/* Line, scatter and marker plots (curve objects). Plot types: 3 line,
 * 4 line with markers, 5 scatter. Marker types 0..13. */
int        WINAPI WGLinePlot(GrDesc *graph, HDC dc, int dataSet, SHORT fill, SHORT spline);
int        WINAPI WGLinePlotEx(GrDesc *graph, HDC dc, int dataSet, SHORT fill, int stepMode);
int        WINAPI WGLineMarkerPlot(GrDesc *graph, HDC dc, int dataSet, int markerType, int markerColor,
                                   int markerPoints, int markerFill);
int        WINAPI WGScatterPlot(GrDesc *graph, HDC dc, int dataSet, int markerType, int markerColor,
                                int markerPoints, int markerFill, SHORT drop);
int        WINAPI WGScatterPlotEx(GrDesc *graph, HDC dc, int dataSet, int markerType, LPCWSTR file,
                                  int markerPoints, SHORT drop);
void       WINAPI CalcScatterHalfSizes(GrDesc *graph, HDC dc, int markerType, int penWidth, int size, int *a,
                                       int *b);
void       WINAPI DrawMark(GrDesc *graph, HDC dc, const LOGPEN *pen, POINT at, int markerType, int fill, int a,
                           int b);
void       WINAPI WGSetLineStyle(GrDesc *graph, HDC dc, int style, int width, int color);
BOOL       WINAPI WGSetDataFormat(GrDesc *graph, int handle, int format, int precision);
void       WINAPI DestroyCalcData(ObjDesc *object);
BOOL       WINAPI WGReconnectDataSet(GrDesc *graph, int handle, int dataSet);
int        WINAPI WGGetNearestPoint(GrDesc *graph, double x, double y, int mode, double *ox, double *oy,
                                    int *dataSet, int *index);
int        WINAPI WGGetNearestPointNormalized(GrDesc *graph, double x, double y, int mode, double *ox, double *oy,
                                              int *dataSet, int *index);
int        WINAPI WGGetNearestPointPlotObjs(GrDesc *graph, const int *handles, int count, double x, double y,
                                            int mode, double *ox, double *oy, int *dataSet, int *index);
BOOL       WINAPI WGChangeMarkerType(GrDesc *graph, int handle, int type, int points, int fill);
BOOL       WINAPI WGGetMarkerType(GrDesc *graph, int handle, int *type, int *fill, int *points);
BOOL       WINAPI WGChangeMarkerColor(GrDesc *graph, int handle, int color);
int        WINAPI WGGetMarkerColor(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeMarkerSkip(GrDesc *graph, int handle, int start, int step);
BOOL       WINAPI WGGetMarkerSkip(GrDesc *graph, int handle, int *start, int *step);
BOOL       WINAPI WGChangeMarkerDrop(GrDesc *graph, int handle, SHORT drop);
SHORT      WINAPI WGGetMarkerDrop(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeMarkerName(GrDesc *graph, int handle, LPCWSTR name);
LPCWSTR    WINAPI WGGetMarkerName(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeLineStep(GrDesc *graph, int handle, int mode);
int        WINAPI WGGetLineStep(GrDesc *graph, int handle);
BOOL       WINAPI WGToggleSpline(GrDesc *graph, int handle, SHORT on);
SHORT      WINAPI WGGetSplineFlag(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeObjFill(GrDesc *graph, int handle, SHORT fill);
SHORT      WINAPI WGGetFillFlag(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeHatchStyle(GrDesc *graph, int handle, SHORT style, int n);
int        WINAPI WGGetHatchStyle(GrDesc *graph, int handle, int n);
BOOL       WINAPI WGChangeAreaColor(GrDesc *graph, int handle, int color, int n);
int        WINAPI WGGetAreaColor(GrDesc *graph, int handle, int n);
BOOL       WINAPI WGChangeSingleColor(GrDesc *graph, int handle, int color, int index);
int        WINAPI WGGetSingleColor(GrDesc *graph, int handle, int index);
BOOL       WINAPI WGSetMultiColors(GrDesc *graph, int handle, BOOL on, const COLORREF *colors);
BOOL       WINAPI WGChangePlotType(GrDesc *graph, int handle, int type);
int        WINAPI WGGetPlotType(GrDesc *graph, int handle);

/* Bar graphs. The brush of a bar: solid for hatch styles outside 0..5,
 * otherwise the hatch in white over dark colours and black over light ones. */
HBRUSH     WINAPI CreateBarBrush(HDC dc, int hatch, COLORREF color);
/* A bar plot of a data set (plot types 6 vertical, 7 horizontal, 8 and 9
 * the same in 3-D): the width in scale units, justification 1 (0) before
 * the point, 2 (4) after it, 3 centred; hatch styles 0..5 over the area
 * colour, others solid; a border colour below 0 means no border. */
int        WINAPI WGBargraph(GrDesc *graph, HDC dc, int dataSet, double width, SHORT justification, int plotType,
                             int areaColor, int hatch, int borderColor);
/* Bars of a group data set: group type 0 side by side, 1 in depth, 2
 * stacked, each with the bar plot types 6..9 as subtype. The lists hold one
 * value per member (hatch styles: the low 16 bits) and may be null. */
int        WINAPI WGGroupBargraph(GrDesc *graph, HDC dc, int dataSet, double width, SHORT justification,
                                  int subType, int groupType, const LONG *areaColors, const LONG *hatches,
                                  const LONG *lineColors);
/* A bar from member 0 to member 1 of a group data set at each point
 * (subtypes 6..9); an outline colour below 0 means no outline. */
int        WINAPI WGFloatingBars(GrDesc *graph, HDC dc, int dataSet, double width, SHORT justification, int subType,
                                 int fillColor, SHORT hatch, int outlineColor);
/* The bar width of a curve or group in scale units (1.0 for plots other
 * than bars). */
double     WINAPI BarRelWidth(const ObjDesc *plot);
/* The data set a curve or group plots, else 0. */
int        WINAPI WGGetDataSet(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeBarBorder(GrDesc *graph, int handle, BOOL on);
BOOL       WINAPI WGGetBarBorder(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeBarJust(GrDesc *graph, int handle, int justification);
int        WINAPI WGGetBarJust(GrDesc *graph, int handle);
/* Kept relative to the plot's scale across the bars; plots other than bars
 * accept any width and keep nothing. */
BOOL       WINAPI WGChangeBarWidth(GrDesc *graph, int handle, double width);
double     WINAPI WGGetBarWidth(GrDesc *graph, int handle);

/* Statistics of the caller's array of n doubles. WGMedian sorts the array
 * ascending in place and returns its middle value (the mean of the two
 * middle ones for an even n), writing the largest and smallest value where
 * max and min are not null. WGStdDev is
 * sqrt(|(sum of v^2 - n * mean^2) / (n - 1)|) about the mean given, and 1
 * for n = 1. For n <= 0 or a null array all three return 0 and read and
 * write nothing. */
double     WINAPI WGMean(double *values, int n);
double     WINAPI WGMedian(double *values, int n, double *max, double *min);
double     WINAPI WGStdDev(double *values, double mean, int n);

/* Statistical and financial plots of group data sets (group objects; each
 * point has one x and n values, its members). Per-member lists (pen
 * styles, pixel widths, colours) hold one value per member and may be null
 * for the current pen's. Sizes are in points, bar widths and offsets in x
 * and y units. Each function returns the new object's handle, or 0. */

/* A symbol of box-and-whisker plots: marker types 0..9 as for curves, 14
 * a horizontal line; fill mode 0 filled, 1 hollow, 2 hollow with a centre
 * dot; sizes in points (nLog, logical units, is computed by the library).
 * Plots keep a copy of the symbols they are given. */
typedef struct SymbolDesc {
    LONG nSize0;      /* points at creation */
    LONG nSize;       /* points */
    LONG nLog;        /* logical units; 0 = to be computed */
    LONG nColor;
    LONG nType;
    LONG nFill;
    SHORT nValue;
    WCHAR szBitmap[80];
    WCHAR szMeta[80];
    BYTE abReserved[4];
} SymbolDesc;

/* Member k's line through the stack of members 0..k (stacked) or through
 * its own values (group lines); `filled` paints the band under each line
 * in its pen colour (subtype 11). */
int        WINAPI WGStackedLines(GrDesc *graph, HDC dc, int dataSet, BOOL filled, const LONG *styles,
                                 const LONG *widths, const LONG *colors);
int        WINAPI WGGroupLines(GrDesc *graph, HDC dc, int dataSet, BOOL filled, const LONG *styles,
                               const LONG *widths, const LONG *colors);
/* Members 0 high, 1 low, 2 close (3 open): a line from low to high with a
 * tick at each end as wide as the close marker, the close marker at the
 * close and the open marker (at the close marker's size) at the open. */
int        WINAPI WGHighLowClose(GrDesc *graph, HDC dc, int dataSet, int closeType, int closeColor,
                                 int closePoints, int closeFill);
int        WINAPI WGOpenHighLowClose(GrDesc *graph, HDC dc, int dataSet, int openType, int openColor,
                                     int openPoints, int openFill, int closeType, int closeColor,
                                     int closePoints, int closeFill);
/* A capped line from member 0 to member 1 of each point, in the current
 * pen. */
int        WINAPI WGErrorBars(GrDesc *graph, HDC dc, int dataSet, int capPoints);
/* Member k set back k times (dx, dy) and drawn from the last member to the
 * first; `depthAxis` draws the line through the members' origins,
 * `solid` fills each member down to its zero line in its pen colour (3-D)
 * and `outline` redraws its line over that area in the current pen. */
int        WINAPI WGWaterfallPlot(GrDesc *graph, HDC dc, int dataSet, double dx, double dy, BOOL solid,
                                  BOOL depthAxis, BOOL outline, const LONG *styles, const LONG *widths,
                                  const LONG *colors);
/* Box and whisker: five or more values per point. Types and their
 * coefficients and fractions as in the reference; a box outline colour of
 * -1 draws no outline; the lower and upper box colours are kept only when
 * the box is filled; the pen draws the whiskers. The symbols are copied
 * (null: none). */
int        WINAPI WGBoxWhisker(GrDesc *graph, HDC dc, int dataSet, int midpointType, const SymbolDesc *midpoint,
                               int boxType, int boxHalfPoints, double boxCoef, double boxConst, double boxLow,
                               double boxHigh, int boxOutline, BOOL boxFilled, int lowerColor, int upperColor,
                               int whiskerType, int capPoints, double whiskerCoef, double whiskerLow,
                               double whiskerHigh, int penColor, int penStyle, int penWidth, SHORT showOutliers,
                               const SymbolDesc *outlier, SHORT showExtremes, const SymbolDesc *extreme,
                               double outlierCoef);
/* Members 0 high, 1 low, 2 close, 3 open: the wick from low to high in the
 * current pen, a body of the bar width from close to open, black when the
 * close lies below the open, else in the fill colour; an outline colour
 * below 0 draws no border. */
int        WINAPI WGCandlestick(GrDesc *graph, HDC dc, int dataSet, double width, int fillColor, int outlineColor);
/* Members 0 high, 1 low, 2 close, 3 open: the line from low to high, the
 * open tick half the bar width to the left, the close tick to the right;
 * in the current pen, or each point in its own colour (WGSetMultiColors). */
int        WINAPI WGStockOpenHighLowClose(GrDesc *graph, HDC dc, int dataSet, double width);
/* A new symbol block (the first two arguments are not used). Type 12 names
 * its bitmap file, 13 its metafile. The block is the caller's: plots copy
 * it, and the caller frees it with GlobalFree when done with it. */
SymbolDesc * WINAPI WGCreateScatterSymbol(GrDesc *graph, HDC dc, int color, int type, int fill, int points,
                                          SHORT value, LPCWSTR file);

/* Box-and-whisker settings; the statistics are computed again at once.
 * Other objects: error 29. */
BOOL       WINAPI WGChangeBoxCoef(GrDesc *graph, int handle, double value);
BOOL       WINAPI WGChangeBoxConst(GrDesc *graph, int handle, double value);
BOOL       WINAPI WGChangeOutlierCoef(GrDesc *graph, int handle, double value);
BOOL       WINAPI WGChangeWhiskerCoef(GrDesc *graph, int handle, double value);
BOOL       WINAPI WGChangeBoxMinMax(GrDesc *graph, int handle, double low, double high);
BOOL       WINAPI WGChangeWhiskerMinMax(GrDesc *graph, int handle, double low, double high);
BOOL       WINAPI WGChangeMidpointType(GrDesc *graph, int handle, int type);
BOOL       WINAPI WGChangeWhiskerType(GrDesc *graph, int handle, int type);
BOOL       WINAPI WGChangeWhiskerSize(GrDesc *graph, int handle, int points);
/* A null symbol keeps the one the plot has. */
BOOL       WINAPI WGChangeMidpoint(GrDesc *graph, int handle, const SymbolDesc *symbol);
BOOL       WINAPI WGChangeOutlier(GrDesc *graph, int handle, SHORT show, const SymbolDesc *symbol);
BOOL       WINAPI WGChangeExtreme(GrDesc *graph, int handle, SHORT show, const SymbolDesc *symbol);
/* Group settings by code (see the reference); member indices outside 0..31
 * name the nearest member. Unknown codes change nothing and return 1 (the
 * getters leave the value untouched); a code of another group type is
 * error 29. */
BOOL       WINAPI WGChangeGroupInt(GrDesc *graph, int handle, int code, int index, int value);
BOOL       WINAPI WGGetGroupInt(GrDesc *graph, int handle, int code, int index, int *value);
BOOL       WINAPI WGChangeGroupReal(GrDesc *graph, int handle, int code, int index, double value);
BOOL       WINAPI WGGetGroupReal(GrDesc *graph, int handle, int code, int index, double *value);
BOOL       WINAPI WGChangeGroupSymbol(GrDesc *graph, int handle, int code, const SymbolDesc *symbol);
/* Waterfalls: offsets in x and y units, depth axis (baseline) and outline. */
BOOL       WINAPI WGChangeOffsets(GrDesc *graph, int handle, double dx, double dy);
BOOL       WINAPI WGGetOffsets(GrDesc *graph, int handle, double *dx, double *dy);
BOOL       WINAPI WGToggleBaseline(GrDesc *graph, int handle, BOOL on);
BOOL       WINAPI WGGetBaselineFlag(GrDesc *graph, int handle);
BOOL       WINAPI WGToggleOutline(GrDesc *graph, int handle, BOOL on);
BOOL       WINAPI WGGetOutlineFlag(GrDesc *graph, int handle);

/* Texts and fonts. Alignment flags are the system's text-alignment values
 * (left 0, right 2, centre 6; top 0, bottom 8, baseline 24) and say where
 * the anchor lies on the text; angles are tenths of a degree
 * counter-clockwise. Style bits: 1 bold, 2 italic, 4 underline. A text
 * object holds at most 1023 characters; longer texts are cut, and the
 * host's string is never written to. */
LPCWSTR    WINAPI WGSetTextParams(int color, int pitchAndFamily, int points, int style);
BOOL       WINAPI WGSetTextByName(int color, LPCWSTR face, int points, int style);
/* The installed faces, sorted: count entries of 32 UTF-16 units. The block
 * stays valid while the library is loaded. */
WCHAR *    WINAPI WGGetFontList(LONG *count);
int        CALLBACK FontEnumFunc(const LOGFONTW *font, const TEXTMETRICW *metrics, DWORD type, LPARAM table);
HFONT      WINAPI ConfigureText(GrDesc *graph, HDC dc, const LOGFONTW *font, COLORREF color);
int        WINAPI WGText(GrDesc *graph, HDC dc, int xAxis, int yAxis, LPCWSTR text, double x, double y,
                         int alignment, int angle);
int        WINAPI WGMultiText(GrDesc *graph, HDC dc, int xAxis, int yAxis, LPCWSTR text, double x, double y,
                              int alignment, int angle);
int        WINAPI WGTextNorm(GrDesc *graph, HDC dc, LPCWSTR text, double x, double y, int alignment, int angle);
int        WINAPI WGMultiTextNorm(GrDesc *graph, HDC dc, LPCWSTR text, double x, double y, int alignment,
                                  int angle);
int        WINAPI WGTitleGraph(GrDesc *graph, HDC dc, LPCWSTR text);
int        WINAPI WGTitleAxis(GrDesc *graph, HDC dc, int axis, int position, LPCWSTR text);
BOOL       WINAPI WGChangeFont(GrDesc *graph, int handle, LPCWSTR face, int points, int escapement, int weight,
                               BYTE italic, BYTE underline);
BOOL       WINAPI WGChangeString(GrDesc *graph, int handle, LPCWSTR text, int index);
LPCWSTR    WINAPI WGGetString(GrDesc *graph, int handle, int index);
BOOL       WINAPI WGChangeTextColor(GrDesc *graph, int handle, int color);
int        WINAPI WGGetTextColor(GrDesc *graph, int handle);
BOOL       WINAPI WGChangeTextAlign(GrDesc *graph, int handle, int alignment);
int        WINAPI WGGetTextAlign(GrDesc *graph, int handle);
int        WINAPI WGGetFontEsc(GrDesc *graph, int handle);
int        WINAPI WGGetFontOrient(GrDesc *graph, int handle);
int        WINAPI WGGetFontItal(GrDesc *graph, int handle);
int        WINAPI WGGetFontUnder(GrDesc *graph, int handle);
int        WINAPI WGGetFontWeight(GrDesc *graph, int handle);
int        WINAPI WGGetFontSize(GrDesc *graph, int handle);
LPCWSTR    WINAPI WGGetFontName(GrDesc *graph, int handle);
/* The size of a text (or of n digits "0" when text is null) in the
 * default text style, in fractions of the graph; the font stays selected
 * in dc. */
double *   WINAPI WGGetTextSizeNorm(GrDesc *graph, HDC dc, BOOL horizontal, LPCWSTR text, int n, double *width,
                                    double *height);

/* Axis labels (object type 11), drawn at every paint from their axis.
 * Positions: vertical axes 1 left of the axis line, 2 right of it, 8 left
 * of the plot, 9 right of it; horizontal axes 0 below the axis line, 4
 * above it, 6 below the plot, 7 above it; 3 is 1 or 0. Number formats: 0
 * decimal, 1 scientific, 2 engineering, 3 time of day (seconds), 4 date.
 * Last-label modes: 1 leaves the last tick's label out, 2 writes the given
 * text (at most 12 characters) there. String labels are slots of 42
 * characters, each ended inside its slot. Date labels count `units` (1
 * minute, 2 hour, 3 day, 4 week, 5 month, 6 year) from a start date given
 * as the C library's broken-down time. */
int        WINAPI WGLabelAxis(GrDesc *graph, HDC dc, int axis, int position, SHORT format, int precision,
                              int lastMode, LPCWSTR lastText);
int        WINAPI WGLabelAxisDate(GrDesc *graph, HDC dc, int axis, int position, int dateFormat, int units,
                                  struct tm *start, LPCWSTR format, int lastMode, LPCWSTR lastText);
int        WINAPI WGLabelAxisMonth(GrDesc *graph, HDC dc, int axis, int position, int firstTick, int firstMonth,
                                   BYTE abbreviate);
int        WINAPI WGLabelAxisDayWk(GrDesc *graph, HDC dc, int axis, int position, int firstTick, int firstDay,
                                   BYTE abbreviate);
int        WINAPI WGLabelAxisStrings(GrDesc *graph, HDC dc, int axis, int position, int firstTick, HGLOBAL strings);
int        WINAPI WGLabelAxisStringsPtr(GrDesc *graph, HDC dc, int axis, int position, int firstTick,
                                        WCHAR *strings);
int        WINAPI WGLabelAxisStringsNew(GrDesc *graph, HDC dc, int axis, int position, int firstTick,
                                        LPCWSTR text);
void *     WINAPI StartLabs(GrDesc *graph, HDC dc, int axis, int position, int firstTick, int *handle);
BOOL       WINAPI WGChangeLabelsFormat(GrDesc *graph, int handle, int format);
BOOL       WINAPI WGChangeLabelsPos(GrDesc *graph, int handle, SHORT position);
BOOL       WINAPI WGChangeLabelsPrec(GrDesc *graph, int handle, int precision);
BOOL       WINAPI WGChangeLastLabel(GrDesc *graph, int handle, int mode, LPCWSTR text);
BOOL       WINAPI WGChangeDateBaseUnits(GrDesc *graph, int handle, int units);
BOOL       WINAPI WGChangeDateFormat(GrDesc *graph, int handle, int code);
BOOL       WINAPI WGChangeDateFormatString(GrDesc *graph, int handle, LPCWSTR format);
BOOL       WINAPI WGChangeDateStartDate(GrDesc *graph, int handle, const struct tm *start);
BOOL       WINAPI WGSetTimeFormat(GrDesc *graph, int handle, int format);
int        WINAPI WGGetLabelsFormat(GrDesc *graph, int handle);
int        WINAPI WGGetLabelsPos(GrDesc *graph, int handle);
int        WINAPI WGGetLabelsPrec(GrDesc *graph, int handle);
int        WINAPI WGGetLastLabelFlag(GrDesc *graph, int handle);
LPCWSTR    WINAPI WGGetLastLabelText(GrDesc *graph, int handle);
int        WINAPI WGGetDateBaseUnits(GrDesc *graph, int handle);
int        WINAPI WGGetDateFormat(GrDesc *graph, int handle);
BOOL       WINAPI WGGetDateFormatString(GrDesc *graph, int handle, WCHAR *buffer);
BOOL       WINAPI WGGetDateStartDate(GrDesc *graph, int handle, struct tm *start);
int        WINAPI WGGetTimeFormat(GrDesc *graph, int handle);

/* Metafiles and bitmaps of pages */
MetaDesc * WINAPI WGConvertPageToMeta(PgDesc *page, int kind);
void       WINAPI LMMakeMetaFile(HDC dc, PgDesc *page, int unused, int kind);
void       WINAPI WGDeleteMetafile(MetaDesc *meta);
HBITMAP    WINAPI WGGetPageBitmapHandle(const void *pageOrGraph, int mode);

#ifdef __cplusplus
}
#endif

#endif
