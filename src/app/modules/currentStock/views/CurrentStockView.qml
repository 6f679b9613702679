import Kovanta

PlaceholderPage {
    title: "Current Stock"
}
