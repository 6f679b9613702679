import Kovanta

PlaceholderPage {
    title: "All Exchange"
}
