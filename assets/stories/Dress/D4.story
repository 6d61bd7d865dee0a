page backdrop=rooms/room7 term=Story_Dress_D4
  figure drovik4 dizzy x=0 y=-240 scale=1.3
