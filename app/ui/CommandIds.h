#pragma once
// The creator's command numbers that code refers to by name: the application's,
// the frame's and the main view's. The menu and tool bar tables list their
// commands by number, as they are laid out. Bind them with BindCommand
// (platform/ui/CommandBinding.h), which maps a number to its wx id.
enum CommandId : int
{
    // Application
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_CONTENTS = 42785,
    ID_HELP_SHORTCUTKEYS = 32882,
    ID_HELP_MERGING = 42782,
    ID_HELP_GLOSSARY = 42783,
    ID_INTERNET_BROWSER = 42784,
    ID_LATEST_ONLINE_HELP = 32916,
    ID_RUN_DOSVIEW = 42788,
    ID_TIP_OF_THE_DAY = 105,
    ID_SHOW_TIP_OF_THE_DAY = 32907,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_NEW = 57600,

    // Main frame: scanning, the item list column and the view's frame commands
    ID_SELECT_SCANNER_SOURCE = 32798,
    ID_ACQUIRE_TWAIN = 32799,
    ID_SCAN_NEW_DOCUMENT = 32789,
    ID_SCAN_IMAGES = 32786,
    ID_TOGGLE_ITEM_LIST = 32942,
    ID_ADDITIONAL_TOOL_BARS = 32880,
    ID_VIDEO_FILE_LOCATION = 32865,
    ID_REFRESH_DISPLAY = 32885,
    ID_DISPLAY_INTRODUCTION_SCREEN = 32896,
    ID_SET_SEARCH_TABLE_COLORS = 32962,

    // Main view: the tree and the item list
    ID_MOVE_ITEM_UP = 32950,
    ID_MOVE_ITEM_DOWN = 32951,
    ID_MARK_ITEMS = 32808,
    ID_UNMARK_ITEMS = 32809,
    ID_DELETE_MARKED_ITEMS = 32811,
    ID_REMOVE_ERROR_ITEMS = 32862,
    ID_REMOVE_MISSING_ITEMS = 32860,
    ID_MOVE_MARKED_ITEMS = 32810,
    ID_EXPAND_ALL = 32794,
    ID_COLLAPSE_ALL = 32795,
    ID_CATEGORY_INFORMATION = 32884,
    ID_REMOVE_SELECTED_ITEM = 42780,
    ID_REMOVE_SELECTED_CATEGORY = 42786,
    ID_OPEN_NEXT_ITEM = 32854,
    ID_OPEN_PREVIOUS_ITEM = 32855,
    ID_ZOOM_IN = 32805,
    ID_ZOOM_OUT = 32806,
    ID_VERIFY_ITEM_LIST = 32791,
    ID_RESET_ALL_LABELS = 32904,

    // Main view: item entry ("New Item Entry" shares its number with File New)
    ID_NEW_ITEM_ENTRY = 57600,
    ID_INSERT_ITEM = 32783,
    ID_NEW_ENTRY = 61206,
    ID_BULK_ITEM_ENTRY = 32812,

    // Main view: the catalog file and the custom categories
    ID_FILE_OPEN = 57601,
    ID_REOPEN_SAVED_LIST = 32781,
    ID_MERGE_ITEM_LISTS = 42781,
    ID_SAVE_ITEM_LIST = 32782,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_DELETE_IMAGE_LIST = 32771,
    ID_RECENT_FILE1 = 61226,
    ID_RECENT_FILE2 = 61227,
    ID_SAVE_CUSTOM_CATEGORIES = 32776,
    ID_LOAD_CUSTOM_CATEGORIES = 32779,

    // Main view: reordering, sorting and manual delete
    ID_REORDER_CATEGORY_FOLDERS = 32892,
    ID_REORDER_SUBCATEGORY_FOLDERS = 32949,
    ID_SORT_SUBCATEGORY_ITEMS = 32952,
    ID_REORDER_PRINTING_SEQUENCE = 32922,
    ID_ARRANGE_CATALOG_PAGES = 32927,
    ID_MANUAL_DELETE = 32925,

    // Main view: categories, the catalog wizard, project and company data
    ID_NEW_CATEGORY = 32772,
    ID_EDIT_CATEGORIES = 32784,
    ID_EDIT_CUSTOM_CATEGORIES = 32898,
    ID_CATALOG_WIZARD = 32774,
    ID_CATALOG_WIZARD_BUTTON = 32780,
    ID_CONTINUE_WIZARD = 32947,
    ID_PROJECT_PROFILE = 32894,
    ID_PROJECT_PROFILE_BUTTON = 32785,
    ID_SETUP_ORDER_FORM = 32778,
    ID_CLEAR_ORDER_FORM = 32807,

    // Main view: editing items (detail editor, moves, labels, web links, renames)
    ID_EDIT_ITEM_DETAILS = 32801,
    ID_EDIT_ITEM_INFORMATION = 32895,
    ID_OPEN_DOCUMENT = 42793,
    ID_MOVE_CURRENT_ITEM = 32802,
    ID_ASSIGN_LABEL = 32903,
    ID_ASSIGN_WEB_LINK = 32919,
    ID_LAUNCH_WEB_LINK = 32920,
    ID_RENAME_SELECTED_ITEM = 32891,
    ID_RENAME_ALL_ITEMS = 32815,
    ID_RENAME_SUBCATEGORY_ITEMS = 32856,
    ID_RENAME_MARKED_ITEMS = 32814,

    // Main view: the About Us and return policy pages, payment options
    ID_EDIT_ABOUT_US = 32963,
    ID_EDIT_RETURN_POLICY = 32964,
    ID_DISPLAY_ABOUT_US_PAGE = 32965,
    ID_DISPLAY_RETURN_POLICY_PAGE = 32966,
    ID_ORDER_PAYMENT_OPTIONS = 32958,
    // Main view: e-mail of the selected item
    ID_EMAIL_SELECTED_ITEMS = 32886,
    // Main view: page design
    ID_RESET_CATALOG_PAGES = 32929,
    ID_ADVANCE_PAGE_DESIGN = 32936,
    ID_VIEW_PAGE_THUMBNAIL = 32943,
    ID_SET_FIELD_PREFIXES = 32924,
    // Main view: the catalog's look (default colours and text properties)
    ID_SET_DEFAULT_LAYOUT_COLORS = 32900,
    // Main view: keyword search and the catalog index
    ID_SEARCH_AND_DISPLAY = 32787,
    ID_DISPLAY_CATALOG_INDEX = 32930,
    // Main view: the web page export
    ID_HTML_PREFERENCES = 32933,
    ID_SAVE_CURRENT_PAGE_AS_HTML = 32932,
    ID_HTML_HEADER_FOOTER = 32935,
    ID_HTML_PRICE_CODE = 32948,
    ID_HTML_FROM_KEYWORD_INDEX = 32934,
    ID_HTML_FROM_FORMATTED_PAGES = 32946,
};
