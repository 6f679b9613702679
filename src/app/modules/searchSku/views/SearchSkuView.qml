import Kovanta

PlaceholderPage {
    title: "Search"
}
