import Kovanta

PlaceholderPage {
    title: "Search Pre-Owned"
}
