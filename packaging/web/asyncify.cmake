# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The functions that Asyncify leaves as they are: those never on the stack while a message
# box's exec() waits (which is only the way from an input event or a timer through the
# event loop, the widgets' event handlers and the program's slots to exec()). Asyncify must
# otherwise assume that any function that calls through a pointer, or calls one that does,
# may wait; its instrumentation of them all made a third of tervana.wasm (docs/web.md).
# Names as in the WebAssembly names section, "*" matching anything, "." standing for a space.
# A name wrongly here makes a box fail where it opens: the tests in the browser open each.
set(tervana_bez_asyncify
    # Drawing and rasterising, images and their formats
    QPainter::* QPainterPath::* QPaintEngine::* QPaintEngineEx::* QEmulationPaintEngine::*
    QRasterPaintEngine::* QRasterizer::* QRasterBuffer::* QStroker* QDashStroker::*
    QImage::* QImageData::* QPixmap* QPlatformPixmap* QRasterPlatformPixmap::* QImageReader::*
    QImageIOHandler* QBmpHandler::* QPngHandler* QIcoHandler::* ICOReader::*
    QBrush* QPen* QRegion* QColor* QColorSpace* QColorTransform* QRgbaFloat* QTransform*
    QMatrix4x4* QPolygon* QRect* QSize* QPoint* QMargins* QPalette* QIcon::* QIconEngine*
    QPixmapIconEngine* QIconLoader* QCursor::* QRhi* QOpenGL*
    qt_blend* qt_fetch* qt_memfill* qt_memrotate* qt_scale_image* qt_transform_image*
    qt_convert* qt_alphamapblit* qt_bitmapblit* qt_rectfill* qt_ft_* QT_FT_* blend_*
    storeGeneric* void.storeGeneric* void.fetchTr* gray_*
    # The styles' drawing and metrics
    QCommonStyle::* QFusionStyle::* QWindowsStyle::draw* QProxyStyle::* QStyleHelper::*
    QStyleOption* QStyleSheetStyle::* QRenderRule::* QCss::*
    # Fonts and text layout, FreeType and HarfBuzz
    QFont::* QFontPrivate* QFontEngine* QFontDatabase* QFontCache::* QFontMetrics*
    QFreetypeFace::* QTextEngine::* QTextLayout::* QTextLine::* QTextDocument* QTextCursor*
    QTextBlock* QTextFormat* QTextTable* QTextHtmlParser* QTextBoundaryFinder*
    FT_* ft_* tt_* TT_* cff_* cf2_* cid_* ps_* psh_* t1_* T1_* af_* sfnt_* pfr_* raccess_*
    hb_* _hb_* OT::* AAT::* CFF::*
    # Compression, regular expressions, Markdown
    png_* inflate* deflate* pcre2_* _pcre2_* md_*
    # Strings, containers, locale and time, files, settings, plugins
    QString::* QByteArray::* QStringList* QStringView* QLatin1String* QChar* QUtf8* QUtf16*
    QStringConverter* QUnicodeTools* QUnicodeTables* QLocale* localeString* QHash* QMap*
    QList* QArrayDataPointer* qHash* QDateTime* setTimeSpec* QTimeZone* QCalendar*
    QRegularExpression* QUrl* QXmlStream* QCbor* QJson* QMimeData* QMimeDatabase* QMimeType*
    QIODevice::* QDataStream::* QTextStream* QFile::* QFileDevice* QFileInfo* QFileSystemEntry*
    QFileSystemEngine* QFSFileEngine* QTemporaryFile* QBuffer* QDir* QResource* QStandardPaths*
    QSettings* QConfFileSettingsPrivate* QProcessEnvironment* QLibrary* QPluginLoader*
    QFactoryLoader* QTranslator* QCoreApplication::translate* QMetaObject::tr*
    std::__2::basic_string* std::__2::ctype* std::__2::num_* std::__2::numpunct*
    std::__2::time_* std::__2::__time_* std::__2::locale* std::__2::money* std::__2::codecvt*
    std::__2::collate* std::__2::messages* std::__2::__libcpp_locale_guard* std::terminate*
    # Memory, destructors, types, properties, logging
    operator.new* operator.delete* *::~* __cxx_global_array_dtor* QtSharedPointer::*
    QMetaType::* QMetaObject::cast* QVariant::* QtMetaContainerPrivate::*
    QtPrivate::QMetaTypeForType* QtPrivate::QDebugStreamOperatorForType*
    QtPrivate::QDataStreamOperatorForType* QtPrivate::QEqualityOperatorForType*
    QtPrivate::QLessThanOperatorForType* QtPrivate::QExplicitlySharedDataPointerV2*
    QUntypedPropertyBinding::* QtPrivate::QPropertyBindingData::* QBindingStorage::*
    QMessageLogger::* QDebug::* QDebugStateSaver* qt_QMetaEnum_* QLoggingCategory::*
    # Objects and timers made, connected, posted to; layouts; animations
    QObject::QObject* QObject::connect* QObject::disconnect* QObject::startTimer*
    QObject::killTimer* QBasicTimer::* QCoreApplication::postEvent* QScreen::*
    QLayout::QLayout* QBoxLayout* QGridLayout* QFormLayout* QStackedLayout* qSmartSpacing*
    QAbstractAnimation* QVariantAnimation* QPropertyAnimation* QUnifiedTimer* QScroller*
    QGestureManager* QTipLabel* QSinglePointEvent* QStyleHints* QClipboard* QSharedDataPointer*
    # Painting a widget and putting it on the screen
    QWidgetRepaintManager* QBackingStore* QPlatformBackingStore* QWidgetPrivate::paint*
    QWidgetPrivate::drawWidget* QWidgetPrivate::render* QWidget::render* QWidget::repaint*
    QWidget::update*
    # Widgets the program does not have, models, and accessibility (no backend in Qt 6.4's
    # web platform)
    QGraphics* non-virtual.thunk.to.QGraphics* QAbstractItemView* QListView* QListWidget*
    QTreeView* QTreeWidget* QTableView* QTableWidget* QHeaderView* QComboBox* QCompleter*
    QCompletionModel* QIconModeViewBase* QListModeViewBase* QCommonListViewBase*
    QTabBar* QTabWidget* QMenuBar* QMainWindow* QToolBar* QDockWidget* QDockAreaLayout*
    QToolButton* QAbstractSlider* QScrollBar* QAbstractScrollArea* QScrollArea* QGroupBox*
    QCheckBox* QInputDialog* QProgressDialog* QErrorMessage*
    QStatusBar* QTextEdit* QPlainTextEdit* QTextBrowser* QAbstractSpinBox* QSpinBox*
    QDoubleSpinBox* QDateTimeEdit* QAbstractItemModel* QAbstractProxyModel*
    QItemSelectionModel* QPersistentModelIndex* QStandardItem* QFileSystemModel*
    QAccessible* non-virtual.thunk.to.QAccessible*
)
list(JOIN tervana_bez_asyncify "\n" tervana_bez_asyncify)
set(TERVANA_BEZ_ASYNCIFY ${CMAKE_CURRENT_BINARY_DIR}/bez_asyncify.txt CACHE INTERNAL
    "The response file of Asyncify's remove list")
file(WRITE ${TERVANA_BEZ_ASYNCIFY} "${tervana_bez_asyncify}\n")
