page backdrop=story/backdrops/snow speaker=Name_Drovik term=Story_Dress_D17
  figure drovik17 happy x=20 y=-185 scale=1.05
