page backdrop=rooms/room9 term=Story_Dress_D8
  figure drovik8 deadpan x=0 y=-185 scale=1.05
  prop story/props/coins x=150 y=-180 scale=0.8
