import Kovanta

PlaceholderPage {
    title: "Other Search"
}
